/*
 * Moves the files of chat messages to and from the file-sharing server and removes downloaded ones
 * along with their messages. Sending is a chain: uploadNext() uploads one file, its completion
 * callback turns the content into a file transfer and calls uploadNext() again, until no file is
 * left and the message is transmitted. Downloading handles one content per request. Both report to
 * the message through ChatMessageAccess and save the local path in the store under the content's
 * position.
 */
#include "vantrope/chat/ChatFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <set>

#include "vantrope/ChatMessage.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/chat/ChatSender.h"
#include "vantrope/chat/ChatService.h"
#include "vantrope/chat/DownloadNames.h"
#include "vantrope/chat/FileTransfers.h"
#include "vantrope/internal/ChatMessageAccess.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/Store.h"

namespace vantrope::internal {

namespace {
int indexOf(const std::list<std::shared_ptr<Content>> &contents, const std::shared_ptr<Content> &content) {
	int index = 0;
	for (const auto &each : contents) {
		if (each == content) return index;
		++index;
	}
	return -1;
}

// The index is the content's place in the message, by which ChatMessage::restore() gives the path
// back to the right part. Without a store, or for a message with no row there (id 0), nothing is
// kept.
void keepFile(Store *store, const ChatMessage &message, int index, const std::string &path) {
	if (const int64_t id = ChatMessageAccess::row(message).id; store && id) store->setContentFile({0, id, index, path});
}
} // namespace

ChatFiles::ChatFiles(Core &core, ChatService &chat) : mCore(core), mChat(chat) {}

ChatFiles::~ChatFiles() = default;

FileTransfers &ChatFiles::transfers() {
	if (!mTransfers) mTransfers = std::make_unique<FileTransfers>(mCore.getEventQueue());
	return *mTransfers;
}

void ChatFiles::stop() {
	mTransfers.reset();
}

std::string ChatFiles::downloadFolder() const {
	// The application appends the folder chosen last: older ones stay listed for their files.
	const auto folders = mCore.getChatMessageFilesDirectories();
	if (!folders.empty() && !folders.back().empty()) return folders.back();
	// The application keeps the factory's folder on its download folder setting.
	if (const std::string folder = Factory::get()->getDownloadDir(); !folder.empty()) return folder;
	return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation).toStdString();
}

void ChatFiles::uploadNext(const std::shared_ptr<ChatMessage> &message) {
	std::shared_ptr<Content> pending;
	int index = 0;
	for (const auto &content : message->getContents()) {
		// Files already uploaded count as transfers and are passed over, so each round finds the
		// next one, and index stays its position among all contents.
		if (content->isFile() && !content->isFileTransfer()) {
			pending = content;
			break;
		}
		++index;
	}
	if (!pending) {
		// Uploads have changed the contents, so the stored body is rewritten before the message
		// goes out.
		ChatMessageAccess::saveContents(*message);
		mChat.sender().transmit(message);
		return;
	}
	const auto progress = [message, pending](size_t offset, size_t total) {
		ChatMessageAccess::announce(
		    *message, [pending, offset, total](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) {
			    listener.onFileTransferProgressIndication(m, pending, offset, total);
		    });
	};
	const auto done = [this, message, pending, index](FileTransfers::Outcome outcome, const std::string &description) {
		ChatMessageAccess::transferEnded(*message);
		const auto parsed = Content::parse("application/vnd.gsma.rcs-ft-http+xml", description);
		// An upload that ended well still fails here when the server's description cannot be
		// parsed, since there would be no URL to send.
		if (outcome != FileTransfers::Outcome::Done || !parsed) {
			ChatMessageAccess::enterState(*message, outcome == FileTransfers::Outcome::Cancelled
			                                            ? ChatMessage::State::NotDelivered
			                                            : ChatMessage::State::FileTransferError);
			return;
		}
		// The content now describes the server's copy; ours stays where it is, for this side.
		const std::string path = pending->getFilePath();
		pending->becomeFileTransfer(parsed->getTransferUrl(), "");
		keepFile(mCore.store(), *message, index, path);
		ChatMessageAccess::announce(*message,
		                            [pending](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) {
			                            listener.onFileTransferTerminated(m, pending);
		                            });
		uploadNext(message);
	};
	std::string contentType = pending->getType() + "/" + pending->getSubtype();
	if (pending->isVoiceRecording()) contentType += ";voice-recording=yes";
	const int transfer = transfers().upload(mCore.getFileTransferServer(), pending->getFilePath(), pending->getName(),
	                                        contentType, progress, done);
	ChatMessageAccess::uploadStarted(*message, transfer);
	if (!transfer) {
		logWarning("Chat: the file of a message cannot be uploaded (no file-sharing server, or no file)");
		ChatMessageAccess::enterState(*message, ChatMessage::State::FileTransferError);
	}
}

bool ChatFiles::download(const std::shared_ptr<ChatMessage> &message, const std::shared_ptr<Content> &content) {
	const int index = indexOf(message->getContents(), content);
	// A nonzero transfer means one is under way; the message keeps a single transfer number, so a
	// second is refused.
	if (index < 0 || !content->isFileTransfer() || ChatMessageAccess::transfer(*message)) return false;
	// A path left by an earlier attempt is used again; only an empty one is replaced by a free
	// name in the download folder.
	std::string path = content->getFilePath();
	if (path.empty()) {
		const std::string folder = downloadFolder();
		QDir().mkpath(QString::fromStdString(folder));
		path = freeDownloadPath(folder, content->getName());
		if (path.empty()) return false;
		content->setFilePath(path);
	}
	const auto progress = [message, content](size_t offset, size_t total) {
		ChatMessageAccess::announce(
		    *message, [content, offset, total](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) {
			    listener.onFileTransferProgressIndication(m, content, offset, total);
		    });
	};
	const auto done = [this, message, content, index, path](FileTransfers::Outcome outcome) {
		ChatMessageAccess::transferEnded(*message);
		if (outcome == FileTransfers::Outcome::Done) {
			keepFile(mCore.store(), *message, index, path);
			ChatMessageAccess::enterState(*message, ChatMessage::State::FileTransferDone);
			ChatMessageAccess::announce(
			    *message, [content](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) {
				    listener.onFileTransferTerminated(m, content);
			    });
		} else if (outcome == FileTransfers::Outcome::Cancelled) {
			// As if never asked.
			ChatMessageAccess::downloadCancelled(*message);
		} else {
			ChatMessageAccess::enterState(*message, ChatMessage::State::FileTransferError);
		}
	};
	const int transfer = transfers().download(content->getTransferUrl(), path, progress, done);
	ChatMessageAccess::downloadStarted(*message, transfer);
	return transfer != 0;
}

void ChatFiles::downloadIfAutomatic(const std::shared_ptr<ChatMessage> &message) {
	// Below 0 nothing is fetched, and 0 sets no limit. With 1000, a first file of 1500 bytes is
	// passed over and a second of 800 is downloaded.
	const int maxSize = mCore.getMaxSizeForAutoDownloadIncomingFiles();
	if (maxSize < 0) return;
	for (const auto &content : message->getContents())
		if (content->isFileTransfer() && (maxSize == 0 || content->getFileSize() <= size_t(maxSize))) {
			// One transfer at a time for a message: the others wait for the user.
			download(message, content);
			return;
		}
}

void ChatFiles::cancel(const std::shared_ptr<ChatMessage> &message) {
	const int transfer = ChatMessageAccess::transfer(*message);
	// mTransfers is read directly, so cancelling never creates it. What follows a cancelled
	// transfer is decided in its callback: NotDelivered for an upload, downloadCancelled() for a
	// download.
	if (!transfer || !mTransfers) return;
	mTransfers->cancel(transfer);
	ChatMessageAccess::enterState(*message, ChatMessage::State::FileTransferCancelling);
}

bool ChatFiles::inChatFilesFolder(const std::string &path) const {
	const QFileInfo file(QString::fromStdString(path));
	// A link may lead anywhere: only a plain file of ours is ever deleted.
	if (!file.isFile() || file.isSymLink()) return false;
	// Canonical paths on both sides resolve links and "..", so the comparison is between real
	// locations.
	const QString resolved = file.canonicalFilePath();
	for (const auto &folder : mCore.getChatMessageFilesDirectories()) {
		const QString root = QDir(QString::fromStdString(folder)).canonicalPath();
		// The added slash keeps /data/files2/a.jpg from counting as inside /data/files. A folder
		// that does not exist has an empty canonical path and is passed over, and the root folder
		// is refused because it would hold every file.
		if (!root.isEmpty() && root != "/" && resolved.startsWith(root + '/')) return true;
	}
	return false;
}

void ChatFiles::deleteWithFiles(const std::vector<Store::Message> &messages, const std::function<void()> &remove) {
	auto *store = mCore.store();
	std::set<std::string> downloaded, sent;
	// The paths are read while the rows still exist; after remove() the store could no longer tell
	// which files belonged to them.
	if (store && mCore.chatMessageFilesDeletionEnabled())
		for (const auto &row : messages)
			if (row.id)
				for (const auto &file : store->contentFiles(row.id))
					(row.outgoing ? sent : downloaded).insert(file.path);
	remove();
	for (const auto &path : downloaded) {
		// isContentFile() is asked after remove(), so only messages that remain can hold a file
		// back: if two messages name one path and one of them is deleted, the file stays. A path
		// that a sent message of the same batch names is kept too.
		if (path.empty() || sent.count(path) || store->isContentFile(path) || !inChatFilesFolder(path)) continue;
		if (!QFile::remove(QFileInfo(QString::fromStdString(path)).canonicalFilePath()))
			logWarning("Chat: the downloaded file of a deleted message could not be deleted");
	}
}

} // namespace vantrope::internal
