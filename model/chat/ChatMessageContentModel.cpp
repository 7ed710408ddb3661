/*
 * Finds a place in the download folder for the file of a chat message's content, then fetches,
 * opens or exports it. downloadFile sets the target path on the content before asking the message
 * to download it; openFile and saveAs read the path back from the content. openFile may start a
 * download instead of opening anything. The message may be missing: a download then fails with an
 * error text and cancelling does nothing.
 */
#include "model/chat/ChatMessageContentModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/enums/VantropeEnums.h"
#include "base/paths/AppPaths.h"
#include "base/paths/FileNames.h"
#include "base/thread/Thread.h"
#include "model/chat/ChatMessageModel.h"
#include "model/setting/SettingsModel.h"
#include "vantrope/Content.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

DEFINE_ABSTRACT_OBJECT(ChatMessageContentModel)

namespace {
// The saved folder, as the settings page shows it: the default one when none is chosen.
QString downloadFolder() {
	auto settings = SettingsModel::getInstance();
	QString folder = settings ? settings->getDownloadFolder() : QString();
	if (folder.isEmpty()) folder = AppPaths::getDownloadDirPath();
	// cleanPath drops a trailing slash except for the root, hence the test below: "/home/dl//"
	// ends up as "/home/dl/", and "/" stays "/" instead of becoming "//".
	folder = QDir::cleanPath(folder);
	return folder.endsWith('/') ? folder : folder + '/';
}

// Replaces `destination` with a copy of `source` in one step, once the copy is whole: a failed copy
// leaves what was there, and no moment passes without one of the two.
bool replaceWithCopy(const QString &source, const QString &destination) {
	QFile in(source);
	if (!in.open(QIODevice::ReadOnly)) return false;
	QSaveFile out(destination);
	if (!out.open(QIODevice::WriteOnly)) return false;
	char buffer[64 * 1024];
	qint64 read = 0;
	while ((read = in.read(buffer, sizeof buffer)) > 0)
		if (out.write(buffer, read) != read) return false;
	// A read error ends the loop just as the end of the file does; without this test a shortened
	// copy would be committed.
	if (read < 0) return false;
	// Done before the commit, so the file never appears under its final name with other
	// permissions.
	out.setPermissions(in.permissions());
	return out.commit();
}
} // namespace

ChatMessageContentModel::ChatMessageContentModel(std::shared_ptr<vantrope::Content> content,
                                                 std::shared_ptr<ChatMessageModel> chatMessageModel) :
    mContent(std::move(content)),
    mChatMessageModel(std::move(chatMessageModel)) {
	if (mContent && (mContent->isFile() || mContent->isFileEncrypted() || mContent->isFileTransfer())) updateFileInfo();
	// The message's state matters to a transfer: plain text has none.
	const bool plainText = mContent && mContent->isText() && !mContent->isFile() && !mContent->isFileTransfer() &&
	                       mContent->getName().empty() && mContent->getFilePath().empty();
	if (mChatMessageModel && !plainText) {
		// The state is read when the signal arrives. Passing this as context ends the connection
		// with the object, so the lambda cannot outlive what it captured.
		connect(mChatMessageModel.get(), &ChatMessageModel::msgStateChanged, this,
		        [this]() { emit messageStateChanged(mChatMessageModel->getState()); });
	}
}

ChatMessageContentModel::~ChatMessageContentModel() {
	Thread::checkSipThread("~" + getClassName());
}

QString ChatMessageContentModel::downloadTarget(const QString &name, bool *ok) {
	// The name is the sender's: only its last component is used, inside the download folder.
	const QString inFolder = FileNames::getFilePathInFolder(downloadFolder(), name);
	if (inFolder.isEmpty()) {
		if (ok) *ok = false;
		return {};
	}
	return FileNames::getSafeFilePath(inFolder, ok);
}

void ChatMessageContentModel::updateFileInfo() {
	const QString path = StringConversion::cppStringToQString(mContent->getFilePath());
	if (path.isEmpty()) return;
	emit wasDownloadedChanged(mContent, QFileInfo(path).isFile());
	emit thumbnailChanged(QStringLiteral("image://%1/%2").arg("thumbnail", path));
	emit filePathChanged(mContent, path);
}

bool ChatMessageContentModel::downloadFile(const QString &name, QString *error) {
	auto fail = [error](const QString &text) {
		if (error) *error = text;
		return false;
	};
	qCInfo(lcChat).noquote() << log("try to download") << downloadTarget(name);
	if (!mChatMessageModel) return fail(tr("download_error_object_doesnt_exist"));
	using State = vantrope::ChatMessage::State;
	const State state = mChatMessageModel->getState();
	switch (state) {
	// Already under way, so no second request is made. True therefore does not promise that the
	// file is there yet.
	case State::FileTransferInProgress:
		return true;
	case State::Delivered:
	case State::FileTransferError:
	case State::FileTransferDone:
	case State::DeliveredToUser:
	case State::Displayed:
	case State::FileTransferCancelling:
		break;
	default:
		qCWarning(lcChat).noquote() << log("Wrong message state when requesting downloading, state=")
		                            << static_cast<int>(state);
		return fail(tr("download_file_server_error")
		                .arg(VantropeEnums::chatMessageStateToString(VantropeEnums::chatMessageStateFromSip(state))));
	}
	bool ok = false;
	const QString target = downloadTarget(name, &ok);
	if (!ok || target.isEmpty()) {
		qCWarning(lcChat).noquote() << log(QStringLiteral("Unable to create safe file path for: %1.").arg(name));
		return fail(tr("download_file_error_no_safe_file_path").arg(name));
	}
	// downloadContent is handed only the content, so the target path must be set on it beforehand.
	mContent->setFilePath(StringConversion::qStringToCppString(target));
	if (!mContent->isFileTransfer()) {
		qCWarning(lcChat).noquote() << log("file transfer is not available");
		return fail(tr("download_file_error_file_transfer_unavailable"));
	}
	if (mContent->getName().empty()) {
		qCWarning(lcChat).noquote() << log("content name is null, can't download it !");
		return fail(tr("download_file_error_null_name"));
	}
	qCInfo(lcChat).noquote() << log(QStringLiteral("Download file : %1").arg(name));
	auto message = mChatMessageModel->getMonitor();
	if (message && message->downloadContent(mContent)) {
		qCInfo(lcChat).noquote() << log(QStringLiteral("Download succeed : %1").arg(name));
		return true;
	}
	qCWarning(lcChat).noquote() << log(QStringLiteral("Unable to download file of entry %1.").arg(name));
	return fail(tr("download_file_error_unable_to_download").arg(name));
}

void ChatMessageContentModel::cancelDownloadFile() {
	// The cancellation goes to the message and names no content.
	if (auto message = mChatMessageModel ? mChatMessageModel->getMonitor() : nullptr) message->cancelFileTransfer();
}

void ChatMessageContentModel::openFile(const QString &name, bool wasDownloaded, bool showDirectory) {
	const bool noPath = mContent->getFilePath().empty();
	bool mustDownload = false;
	if (mChatMessageModel) {
		auto message = mChatMessageModel->getMonitor();
		// A file said to be downloaded is fetched again only if the content has no path. Otherwise
		// only an outgoing message with a path is opened directly, as its file was here from the
		// start; an incoming one is downloaded even if a path is set.
		if (wasDownloaded)
			mustDownload = noPath;
		else
			mustDownload = !(message && message->isOutgoing()) || noPath;
	}
	if (mustDownload) {
		downloadFile(name);
		return;
	}
	const QFileInfo info(StringConversion::cppStringToQString(mContent->getFilePath()));
	// A file that has since been moved or deleted leads to the folder it was in.
	const bool openFolder = showDirectory || !info.exists();
	const QUrl folderUrl = QUrl::fromLocalFile(info.absolutePath());
	if (openFolder) {
		QDesktopServices::openUrl(folderUrl);
		return;
	}
	if (!QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()))) QDesktopServices::openUrl(folderUrl);
}

bool ChatMessageContentModel::saveAs(const QString &path) {
	const QString exported = StringConversion::cppStringToQString(mContent->exportPlainFile());
	// An exported plain file is preferred and is only an intermediate copy, removed below whether
	// or not the copying worked. The content's own file is never removed here.
	const QString source =
	    exported.isEmpty() ? StringConversion::cppStringToQString(mContent->getFilePath()) : exported;
	bool result = false;
	if (!source.isEmpty()) {
		// The path comes percent-encoded: "/tmp/my%20file.pdf" is saved as "/tmp/my file.pdf".
		const QString destination = QUrl::fromPercentEncoding(path.toUtf8());
		result = replaceWithCopy(source, destination);
		if (!exported.isEmpty()) QFile::remove(exported);
		if (result) QDesktopServices::openUrl(QUrl::fromLocalFile(destination));
	}
	emit fileSavedChanged(result);
	return result;
}

void ChatMessageContentModel::removeDownloadedFile(const QString &path) {
	if (!path.isEmpty()) QFile::remove(path);
}
