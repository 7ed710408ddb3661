// Files of chat messages: uploaded to the file-sharing server before their message goes, and
// downloaded on request into the download folder.
#include <QDir>
#include <QStandardPaths>

#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"
#include "vantrope/chat/DownloadNames.h"
#include "vantrope/chat/FileTransfers.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/Store.h"

namespace vantrope {

namespace {
// Compares pointers, not what the contents hold: a copy of a content is not found and gives -1.
// The index counts from 0, as the store's content paths do.
int indexOf(const ChatMessage &message, const std::list<std::shared_ptr<Content>> &contents,
            const std::shared_ptr<Content> &content) {
	int index = 0;
	for (const auto &each : contents) {
		if (each == content) return index;
		++index;
	}
	return -1;
}
} // namespace

// Created on first use; cancelChatFileTransfer takes a null mFileTransfers to mean that nothing
// was ever started.
internal::FileTransfers &Core::fileTransfers() {
	if (!mFileTransfers) mFileTransfers = std::make_unique<internal::FileTransfers>(mEvents);
	return *mFileTransfers;
}

std::string Core::downloadFolder() const {
	const auto folders = getChatMessageFilesDirectories();
	if (!folders.empty() && !folders.front().empty()) return folders.front();
	return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation).toStdString();
}

// Uploads one file at a time. It takes the first content that is a file but not yet a transfer;
// when that upload is done, the content has become a transfer and the function calls itself for
// the next. With a text, file A and file B, it uploads index 1, then index 2, and the third call
// finds none and sends the message.
void Core::uploadNext(const std::shared_ptr<ChatMessage> &message) {
	std::shared_ptr<Content> pending;
	int index = 0;
	for (const auto &content : message->mContents) {
		if (content->isFile() && !content->isFileTransfer()) {
			pending = content;
			break;
		}
		++index;
	}
	if (!pending) {
		// By now each file is described by the server's copy, so the row is brought up to date
		// before the message goes. A row id of 0 means the message is not in the store.
		fillContentColumns(*message);
		if (mStore && message->mRow.id) mStore->updateMessage(message->mRow);
		transmit(message);
		return;
	}
	// The callbacks hold shared pointers, so the message and its content live as long as the
	// transfer keeps them.
	const auto progress = [message, pending](size_t offset, size_t total) {
		message->announce([pending, offset, total](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) {
			listener.onFileTransferProgressIndication(m, pending, offset, total);
		});
	};
	const auto done = [this, message, pending, index](internal::FileTransfers::Outcome outcome,
	                                                   const std::string &description) {
		// Cleared first: the number is that of the finished transfer, and a non-zero one blocks
		// downloads of this message.
		message->mTransfer = 0;
		Content described;
		const auto parsed = Content::parse("application/vnd.gsma.rcs-ft-http+xml", description);
		// A finished upload whose description does not parse counts as failed too, since there
		// would be no URL to send.
		if (outcome != internal::FileTransfers::Outcome::Done || !parsed) {
			message->setState(outcome == internal::FileTransfers::Outcome::Cancelled
			                      ? ChatMessage::State::NotDelivered
			                      : ChatMessage::State::FileTransferError);
			return;
		}
		// The content now describes the server's copy; ours stays where it is, for this side.
		const std::string path = pending->getFilePath();
		pending->becomeFileTransfer(parsed->getTransferUrl(), "");
		if (mStore && message->mRow.id) mStore->setContentFile({0, message->mRow.id, index, path});
		message->announce([pending](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) {
			listener.onFileTransferTerminated(m, pending);
		});
		uploadNext(message);
	};
	const std::string type = pending->getType() + "/" + pending->getSubtype();
	std::string contentType = type;
	if (pending->isVoiceRecording()) contentType += ";voice-recording=yes";
	message->mTransfer =
	    fileTransfers().upload(getFileTransferServer(), pending->getFilePath(), pending->getName(), contentType, progress, done);
	// A 0 from upload() means nothing was started, so the state is set here.
	if (!message->mTransfer) {
		internal::logWarning("Chat: the file of a message cannot be uploaded (no file-sharing server, or no file)");
		message->setState(ChatMessage::State::FileTransferError);
	}
}

bool Core::downloadChatContent(const std::shared_ptr<ChatMessage> &message, const std::shared_ptr<Content> &content) {
	const int index = indexOf(*message, message->mContents, content);
	// A message has one transfer at a time, whichever of its contents it is for.
	if (index < 0 || !content->isFileTransfer() || message->mTransfer) return false;
	std::string path = content->getFilePath();
	// A path the content already has is used as it is; only without one is a free name picked in
	// the download folder.
	if (path.empty()) {
		const std::string folder = downloadFolder();
		QDir().mkpath(QString::fromStdString(folder));
		path = internal::freeDownloadPath(folder, content->getName());
		if (path.empty()) return false;
		content->setFilePath(path);
	}
	const auto progress = [message, content](size_t offset, size_t total) {
		message->announce([content, offset, total](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) {
			listener.onFileTransferProgressIndication(m, content, offset, total);
		});
	};
	const auto done = [this, message, content, index, path](internal::FileTransfers::Outcome outcome) {
		message->mTransfer = 0;
		if (outcome == internal::FileTransfers::Outcome::Done) {
			if (mStore && message->mRow.id) mStore->setContentFile({0, message->mRow.id, index, path});
			message->setState(ChatMessage::State::FileTransferDone);
			message->announce([content](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) {
				listener.onFileTransferTerminated(m, content);
			});
		} else {
			// Cancelled: as if never asked. Failed: said so.
			message->setState(outcome == internal::FileTransfers::Outcome::Cancelled ? message->mStateBeforeTransfer
			                                                                         : ChatMessage::State::FileTransferError);
		}
	};
	message->mTransfer = fileTransfers().download(content->getTransferUrl(), path, progress, done);
	if (!message->mTransfer) return false;
	// Kept before the next line overwrites it, because a cancelled download puts this state back.
	message->mStateBeforeTransfer = message->getState();
	message->setState(ChatMessage::State::FileTransferInProgress);
	return true;
}

void Core::cancelChatFileTransfer(const std::shared_ptr<ChatMessage> &message) {
	if (!message->mTransfer || !mFileTransfers) return;
	// Cancelling is only asked for here; the final state is set when done gets the outcome:
	// NotDelivered for an upload, the earlier state for a download.
	mFileTransfers->cancel(message->mTransfer);
	message->setState(ChatMessage::State::FileTransferCancelling);
}

} // namespace vantrope
