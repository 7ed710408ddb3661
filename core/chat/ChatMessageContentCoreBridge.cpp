/*
 * Each handler works in two steps: it reads what it needs from the model or the library content,
 * then captures plain values by copy in a lambda passed to toCore, which applies them to the
 * ChatMessageContentCore. The lambdas never go back to the model or the library content. Requests
 * such as a search marking or a download come in from the content object, while state, thumbnail
 * and path news come from the model; both return by that same road.
 */
#include "core/chat/ChatMessageContentCoreBridge.h"

#include "core/InformationPopup.h"
#include "core/chat/ChatMessageContentCore.h"
#include "model/chat/ChatMessageContentModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Content.h"

#include <QFileInfo>
#include <QUrl>

// Its lines are the content's: they keep its name.
QString ChatMessageContentCoreBridge::getClassName() const {
	return QStringLiteral("ChatMessageContentCore");
}

ChatMessageContentCoreBridge::ChatMessageContentCoreBridge(Road road, std::shared_ptr<ChatMessageContentModel> model) :
    Bridge(std::move(road)), mModel(std::move(model)) {}

ChatMessageContentCoreBridge::~ChatMessageContentCoreBridge() = default;

void ChatMessageContentCoreBridge::markSearch(const QString &text, const QString &search) {
	// An attachment has no message, so the room passed here can be null.
	const QString rich =
	    ToolModel::encodeTextToRichFormat(text, search, {}, ChatMessageContentCore::roomOf(mModel->getChatMessage()));
	toCore([rich](ChatMessageContentCore &core) { core.setRichFormatText(rich); });
}

void ChatMessageContentCoreBridge::downloadFile(const QString &name) {
	QString error;
	if (mModel->downloadFile(name, &error)) return;
	toCore([error](ChatMessageContentCore &core) {
		// An empty error means the model gave no reason, so a general text naming the file is
		// shown instead.
		const QString text =
		    error.isEmpty() ? ChatMessageContentCore::tr("download_file_default_error").arg(core.getName()) : error;
		InformationPopup::show(ChatMessageContentCore::tr("info_popup_error_title"), text, false);
	});
}

void ChatMessageContentCoreBridge::onMessageStateChanged(vantrope::ChatMessage::State state) {
	const auto appState = VantropeEnums::chatMessageStateFromSip(state);
	toCore([appState](ChatMessageContentCore &core) { emit core.msgStateChanged(appState); });
}

void ChatMessageContentCoreBridge::onThumbnailChanged(const QString &thumbnail) {
	toCore([thumbnail](ChatMessageContentCore &core) { core.setThumbnail(QUrl(thumbnail, QUrl::TolerantMode)); });
}

void ChatMessageContentCoreBridge::onWasDownloadedChanged(const std::shared_ptr<vantrope::Content> &, bool downloaded) {
	toCore([downloaded](ChatMessageContentCore &core) { core.setWasDownloaded(downloaded); });
}

void ChatMessageContentCoreBridge::onFilePathChanged(const std::shared_ptr<vantrope::Content> &content,
                                                     const QString &path) {
	// The file on disk counts even when the content does not call itself a file: a path to an
	// existing regular file gives true, while an empty path or a directory leaves the answer to
	// the content.
	const bool file = content->isFile() || QFileInfo(path).isFile();
	const bool transfer = content->isFileTransfer();
	const bool encrypted = content->isFileEncrypted();
	toCore([file, transfer, encrypted, path](ChatMessageContentCore &core) {
		// The path is set last, so whoever reacts to filePathChanged already reads the new flags.
		core.setIsFile(file);
		core.setIsFileTransfer(transfer);
		core.setIsFileEncrypted(encrypted);
		core.setFilePath(path);
	});
}
