#pragma once

#include <memory>
#include <string>

namespace vantrope {
class ChatMessage;
class Content;
class Core;
} // namespace vantrope

namespace vantrope::internal {

class ChatService;
class FileTransfers;

// Files of chat messages: uploaded to the file-sharing server before their message goes, one after
// the other, and downloaded on request into the download folder.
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

private:
	FileTransfers &transfers();
	std::string downloadFolder() const;

	Core &mCore;
	ChatService &mChat;
	std::unique_ptr<FileTransfers> mTransfers;
};

} // namespace vantrope::internal
