#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vantrope/internal/Store.h"

namespace vantrope {
class ChatMessage;
class Content;
class Core;
} // namespace vantrope

namespace vantrope::internal {

class ChatService;
class FileTransfers;

// Files of chat messages: uploaded to the file-sharing server before their message goes, one after
// the other, downloaded on request into the download folder, and deleted with their messages.
class ChatFiles {
public:
	// Part of `chat`.
	ChatFiles(Core &core, ChatService &chat);
	~ChatFiles();

	// Uploads the next file the message holds; once none is left, the message goes.
	void uploadNext(const std::shared_ptr<ChatMessage> &message);
	// false when the content is no file of the message, or the message cannot download now.
	bool download(const std::shared_ptr<ChatMessage> &message, const std::shared_ptr<Content> &content);
	void cancel(const std::shared_ptr<ChatMessage> &message);
	// A message just received: its first file downloaded when the core downloads received files by
	// itself (a maximum size of 0 for every file, or a file no larger than it).
	void downloadIfAutomatic(const std::shared_ptr<ChatMessage> &message);
	// At stop: transfers under way end, unreported.
	void stop();
	// Deletes the stored `messages` through `remove`. With the core's file deletion on, the files
	// the received ones among them downloaded go too: those that lie in a chat-files folder and that
	// no message kept names. A sent file is the user's own and stays, wherever it lies.
	void deleteWithFiles(const std::vector<Store::Message> &messages, const std::function<void()> &remove);

private:
	FileTransfers &transfers();
	std::string downloadFolder() const;
	bool inChatFilesFolder(const std::string &path) const;

	Core &mCore;
	ChatService &mChat;
	std::unique_ptr<FileTransfers> mTransfers;
};

} // namespace vantrope::internal
