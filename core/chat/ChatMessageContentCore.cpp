/*
 * Holds a GUI-thread copy of one message content: name, path, kind flags, texts and thumbnail URL.
 * The constructor reads the library's content in the SIP thread; create() then moves the object to
 * the GUI thread, from where it reaches the content through ChatMessageContentModel. Requests
 * arrive as signals and are posted to the model or the bridge, and the bridge hears the model's
 * own signals. Content that is text alone starts without connection or bridge, which
 * setSearchedTextPart() makes at the first search.
 */
#include "core/chat/ChatMessageContentCore.h"

#include "base/StringConversion.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/InformationPopup.h"
#include "core/chat/ChatMessageContentCoreBridge.h"
#include "core/conference/ConferenceInfoCore.h"
#include "model/chat/ChatMessageContentModel.h"
#include "model/chat/ChatMessageModel.h"
#include "model/core/CoreModel.h"
#include "model/tool/FileKinds.h"
#include "model/tool/ToolModel.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"

#include <QDir>
#include <QFileInfo>
#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ChatMessageContentCore)

namespace {
using ContentConnection = SafeConnection<ChatMessageContentCore, ChatMessageContentModel>;

QUrl thumbnailOf(const QString &path) {
	if (path.isEmpty()) return {};
	return QUrl(QStringLiteral("image://%1/%2").arg(QStringLiteral("thumbnail"), path), QUrl::TolerantMode);
}

// The invitation's meeting as this core stores it when it does, so that acting on it acts on the
// stored one; else as the invitation tells it.
QSharedPointer<ConferenceInfoCore> meetingOf(const std::shared_ptr<vantrope::Content> &content) {
	auto info = vantrope::Factory::get()->createConferenceInfoFromIcalendarContent(content);
	// Calendar content that yields no meeting leaves mConferenceInfo null.
	if (!info) return nullptr;
	const auto core = CoreModel::getInstance()->getCore();
	// The condition groups as (URI and core) ? look-up : nullptr, so the look-up needs both; when
	// it finds nothing, the invitation's own info is kept.
	if (auto stored = info->getUri() && core ? core->findConferenceInformationFromUri(info->getUri()) : nullptr)
		info = stored;
	return ConferenceInfoCore::create(info);
}
} // namespace

// Null when the message, its library message or the room is missing; the constructor passes the
// result on as it is.
std::shared_ptr<vantrope::ChatRoom> ChatMessageContentCore::roomOf(const std::shared_ptr<ChatMessageModel> &message) {
	const auto libraryMessage = message ? message->getMonitor() : nullptr;
	return libraryMessage ? libraryMessage->getChatRoom() : nullptr;
}

QSharedPointer<ChatMessageContentCore> ChatMessageContentCore::create(const std::shared_ptr<vantrope::Content> &content,
                                                                      std::shared_ptr<ChatMessageModel> message) {
	QSharedPointer<ChatMessageContentCore> core(new ChatMessageContentCore(content, std::move(message)),
	                                            &ThreadSanitizer::deleteLater);
	// Wired while still in the SIP thread, before the move. The connection is an object of its own
	// and has to be moved as well; text alone has none yet.
	core->setSelf(core);
	GuiThread::moveToGuiThread(core.get());
	if (core->mConnection) GuiThread::moveToGuiThread(core->mConnection.get());
	return core;
}

ChatMessageContentCore::ChatMessageContentCore(const std::shared_ptr<vantrope::Content> &content,
                                               std::shared_ptr<ChatMessageModel> message) {
	// The library's content is read here, in its own thread; the getters' values are copied into
	// members so that the GUI need not call it.
	Thread::checkSipThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	mName = StringConversion::cppStringToQString(content->getName());
	if (mName.isEmpty()) {
		const QString path = StringConversion::cppStringToQString(content->getFilePath());
		// baseName() stops at the first dot: "/tmp/archive.tar.gz" gives "archive".
		if (!path.isEmpty()) mName = QFileInfo(path).baseName();
	}
	mFilePath = QDir::fromNativeSeparators(StringConversion::cppStringToQString(content->getFilePath()));
	mIsFile = content->isFile();
	mIsFileEncrypted = content->isFileEncrypted();
	mIsFileTransfer = content->isFileTransfer();
	mIsCalendar = content->isIcalendar();
	if (mIsCalendar) mConferenceInfo = meetingOf(content);
	mIsMultipart = content->isMultipart();
	mIsText = content->isText();
	mIsVoiceRecording = content->isVoiceRecording();
	// Judged from the path, so content without a file path yet is judged on an empty one.
	mIsVideo = FileKinds::isVideo(mFilePath);
	mFileSize = content->getFileSize();
	mFileDuration = content->getFileDuration();
	mUtf8Text = StringConversion::cppStringToQString(content->getUtf8Text());
	// Uses `message` for its room, so it must stay ahead of the std::move() into the content model
	// below.
	mRichFormatText = ToolModel::encodeTextToRichFormat(mUtf8Text, {}, {}, roomOf(message));
	// The path alone does not count as downloaded: a regular file must exist there.
	mWasDownloaded = !mFilePath.isEmpty() && QFileInfo(mFilePath).isFile();
	mThumbnail = thumbnailOf(mFilePath);
	mContentModel = makeQObject_ptr<ChatMessageContentModel>(content, std::move(message));
}

// False only for plain text with no file, transfer, recording, calendar or multipart flag, no path
// and no name. A text content named "notes" is therefore wired in full from the start.
bool ChatMessageContentCore::mayHoldFile() const {
	return !mIsText || mIsFile || mIsFileTransfer || mIsVoiceRecording || mIsCalendar || mIsMultipart ||
	       !mFilePath.isEmpty() || !mName.isEmpty();
}

ChatMessageContentCore::~ChatMessageContentCore() {
	// The connection is invalidated before the content model is released, so that the wiring ends
	// ahead of the object it leads to.
	if (mConnection) mConnection->invalidate();
	mConnection.reset();
	mContentModel.reset();
}

void ChatMessageContentCore::setSelf(QSharedPointer<ChatMessageContentCore> me) {
	// Kept as a weak reference, so the object does not hold itself alive; setSearchedTextPart()
	// turns it into a strong one to wire late.
	mSelf = me;
	// Text alone needs the SIP thread only for a search: its road is made then, not for each
	// message of a long history.
	if (!mayHoldFile()) return;
	wire(me);
	// A file that is already where the transfer would put it shows as downloaded.
	if (mIsFileTransfer && !mWasDownloaded)
		mConnection->postToModel([](ChatMessageContentModel &model) { model.updateFileInfo(); });
}

// Runs once per object: from setSelf(), or from setSearchedTextPart() while mConnection is null.
// The order matters, as the bridge takes the connection and both connect methods use the two.
void ChatMessageContentCore::wire(const QSharedPointer<ChatMessageContentCore> &me) {
	mConnection = ContentConnection::create(me, mContentModel);
	mBridge = makeBridge<ChatMessageContentCoreBridge>(mConnection.toWeakRef(), mContentModel);
	connectRequests();
	connectUpdates();
}

//--------------------------------------------------------------------------------------------------
// Requests: GUI thread, posted to the content model.

void ChatMessageContentCore::connectRequests() {
	// The raw pointer is captured because the connection, a member of this object, keeps these
	// lambdas; a shared pointer there would form a cycle.
	auto core = this;
	auto viaBridge = [core](auto job) { toBridge(core->mConnection, core->mBridge, std::move(job)); };
	auto onModel = [core](auto job) { core->mConnection->postToModel(std::move(job)); };
	mConnection->connectCoreSignal(&ChatMessageContentCore::searchedTextPartChanged, [core, viaBridge]() {
		// The text and the search are copied when the signal is handled, so the job does not read
		// this object's members from the SIP thread.
		viaBridge([text = core->mUtf8Text, search = core->mSearchedTextPart](ChatMessageContentCoreBridge &bridge) {
			bridge.markSearch(text, search);
		});
	});
	// Text alone never reaches a file: its file requests and updates are not wired.
	if (!mayHoldFile()) return;
	mConnection->connectCoreSignal(&ChatMessageContentCore::lCreateThumbnail, [onModel](bool) {
		onModel([](ChatMessageContentModel &model) { model.updateFileInfo(); });
	});
	mConnection->connectCoreSignal(&ChatMessageContentCore::lDownloadFile, [core, viaBridge]() {
		viaBridge([name = core->mName](ChatMessageContentCoreBridge &bridge) { bridge.downloadFile(name); });
	});
	mConnection->connectCoreSignal(&ChatMessageContentCore::lCancelDownloadFile, [onModel]() {
		onModel([](ChatMessageContentModel &model) { model.cancelDownloadFile(); });
	});
	mConnection->connectCoreSignal(&ChatMessageContentCore::lOpenFile, [core, onModel](bool showDirectory) {
		// Checked before anything is posted: a missing file shows the popup and the model is not
		// asked to open it.
		if (!QFileInfo::exists(core->mFilePath)) {
			InformationPopup::show(tr("popup_error_title"),
			                       tr("popup_open_file_error_does_not_exist_message").arg(core->mFilePath), false);
			return;
		}
		onModel([name = core->mName, downloaded = core->mWasDownloaded, showDirectory](ChatMessageContentModel &model) {
			model.openFile(name, downloaded, showDirectory);
		});
	});
}

//--------------------------------------------------------------------------------------------------
// Updates: heard by the bridge in the SIP thread, where the content model emits.

void ChatMessageContentCore::connectUpdates() {
	using Bridge = ChatMessageContentCoreBridge;
	// Wired ahead of the mayHoldFile() test, so text alone hears its message's state too, once a
	// search has wired it.
	mConnection->connectModelSignal(&ChatMessageContentModel::messageStateChanged,
	                                onBridge(mBridge, &Bridge::onMessageStateChanged));
	if (!mayHoldFile()) return;
	mConnection->connectModelSignal(&ChatMessageContentModel::thumbnailChanged,
	                                onBridge(mBridge, &Bridge::onThumbnailChanged));
	mConnection->connectModelSignal(&ChatMessageContentModel::wasDownloadedChanged,
	                                onBridge(mBridge, &Bridge::onWasDownloadedChanged));
	mConnection->connectModelSignal(&ChatMessageContentModel::filePathChanged,
	                                onBridge(mBridge, &Bridge::onFilePathChanged));
}

//--------------------------------------------------------------------------------------------------

void ChatMessageContentCore::setFileOffset(quint64 offset) {
	if (mFileOffset == offset) return;
	mFileOffset = offset;
	emit fileOffsetChanged();
}

void ChatMessageContentCore::setThumbnail(const QUrl &thumbnail) {
	if (mThumbnail == thumbnail) return;
	mThumbnail = thumbnail;
	emit thumbnailChanged();
}

// The signal carries the new value, unlike those of the other setters here. An unchanged value
// returns early, so repeated updates from the model do not reach the view.
void ChatMessageContentCore::setWasDownloaded(bool downloaded) {
	if (mWasDownloaded == downloaded) return;
	mWasDownloaded = downloaded;
	emit wasDownloadedChanged(downloaded);
}

// Changes the path alone: the thumbnail and the downloaded flag have setters of their own and are
// not derived again from it.
void ChatMessageContentCore::setFilePath(const QString &path) {
	if (mFilePath == path) return;
	mFilePath = path;
	emit filePathChanged();
}

void ChatMessageContentCore::setRichFormatText(const QString &text) {
	if (mRichFormatText == text) return;
	mRichFormatText = text;
	emit richFormatTextChanged();
}

void ChatMessageContentCore::setSearchedTextPart(const QString &searchedTextPart) {
	if (mSearchedTextPart == searchedTextPart) return;
	mSearchedTextPart = searchedTextPart;
	// The new search is stored and the wiring made before the signal goes out, because the slot
	// that connectRequests() installs reads mSearchedTextPart and posts markSearch(). If no strong
	// reference is left, nothing is wired and the signal starts no search.
	if (!mConnection)
		if (const auto me = mSelf.toStrongRef()) wire(me);
	emit searchedTextPartChanged();
}

// mayHoldFile() reads this flag, so a change made before the first search of a text also decides
// whether that wiring includes the file requests.
void ChatMessageContentCore::setIsFile(bool isFile) {
	if (mIsFile == isFile) return;
	mIsFile = isFile;
	emit isFileChanged();
}

// Not among the flags mayHoldFile() reads, so it has no part in the wiring.
void ChatMessageContentCore::setIsFileEncrypted(bool encrypted) {
	if (mIsFileEncrypted == encrypted) return;
	mIsFileEncrypted = encrypted;
	emit isFileEncryptedChanged();
}

// setSelf() reads this flag once to ask for updateFileInfo(); a change made here does not post
// that request again.
void ChatMessageContentCore::setIsFileTransfer(bool transfer) {
	if (mIsFileTransfer == transfer) return;
	mIsFileTransfer = transfer;
	emit isFileTransferChanged();
}
