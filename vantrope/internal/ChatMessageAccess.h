#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "vantrope/Address.h"
#include "vantrope/ChatMessage.h"

namespace vantrope::internal {

// What the library's chat services ask of a message; the message does each itself.
struct ChatMessageAccess {
	using Announcement = std::function<void(ChatMessageListener &, const std::shared_ptr<ChatMessage> &)>;

	static void announce(ChatMessage &message, Announcement callback) { message.announce(std::move(callback)); }
	static void enterState(ChatMessage &message, ChatMessage::State state) { message.setState(state); }
	// What the store keeps of it, to read; its body and search text may be held by its text alone.
	static const Store::Message &row(const ChatMessage &message) { return message.mRow; }
	// The same, whole, as the store keeps it.
	static Store::Message stored(const ChatMessage &message) { return message.stored(); }
	// The message an edit replaces, null for any other.
	static std::shared_ptr<ChatMessage> replaced(const ChatMessage &message) { return message.mReplaces; }
	// A new message of its room: who sends it to whom.
	static void address(ChatMessage &message, std::shared_ptr<Address> from, std::shared_ptr<Address> to) {
		message.mFrom = std::move(from);
		message.mTo = std::move(to);
	}
	// What a new message refers to: the message it answers, or who first wrote what it forwards.
	static void replyTo(ChatMessage &reply, const ChatMessage &message) {
		reply.mRow.replyTo = message.getMessageId();
		reply.mRow.replyToSender = message.getFromAddress()->asStringUriOnly();
	}
	static void forwardFrom(ChatMessage &forward, const std::string &author) { forward.mRow.forwardFrom = author; }
	// A new message that edits `message`: it travels, and its text is kept in the message it replaces.
	static void replaces(ChatMessage &edit, std::shared_ptr<ChatMessage> message) {
		edit.mReplaces = std::move(message);
		edit.mToBeStored = false;
	}
	// A row of its room's history read back, with its addresses and the files kept of its contents.
	static void restore(ChatMessage &message, const Store::Message &row, std::shared_ptr<Address> from,
	                    std::shared_ptr<Address> to, const std::vector<Store::ContentFile> &files) {
		message.restore(row, std::move(from), std::move(to), files);
	}
	// Its room marked it read in the store.
	static void markedRead(ChatMessage &message) { message.mRow.read = true; }
	// Its row left the store.
	static void unstored(ChatMessage &message) { message.mRow.id = 0; }
	// The body and its type as it travels.
	static std::pair<std::string, std::string> body(const ChatMessage &message) { return message.body(); }
	// A received row's search text and file count, from its contents.
	static void describe(Store::Message &row, const std::list<std::shared_ptr<Content>> &contents) {
		ChatMessage::describe(row, contents);
	}

	// An outgoing message gets its identity and is kept; the state its sending starts in.
	static ChatMessage::State prepareSending(ChatMessage &message, bool wantsNotifications) {
		return message.prepareSending(wantsNotifications);
	}
	// Its contents changed (an upload described a file): kept again.
	static void saveContents(ChatMessage &message) { message.saveContents(); }
	// Its sender replaced its text, or took it back; its listeners and its room's hear of it.
	static void edit(ChatMessage &message, std::list<std::shared_ptr<Content>> contents, const std::string &contentType,
	                 const std::string &body) {
		message.edit(std::move(contents), contentType, body);
	}
	static void retract(ChatMessage &message) { message.retract(); }
	// Starts the countdown of a read ephemeral message: when it goes, 0 when it did not start.
	static int64_t startEphemeralCountdown(ChatMessage &message) { return message.startEphemeralCountdown(); }

	// File transfers: the one under way (0: none).
	static int transfer(const ChatMessage &message) { return message.mTransfer; }
	static void uploadStarted(ChatMessage &message, int transfer) { message.uploadStarted(transfer); }
	// A download that started (`transfer` not 0) puts the message in FileTransferInProgress.
	static void downloadStarted(ChatMessage &message, int transfer) { message.downloadStarted(transfer); }
	static void transferEnded(ChatMessage &message) { message.transferEnded(); }
	// A cancelled download leaves the message as it was before.
	static void downloadCancelled(ChatMessage &message) { message.downloadCancelled(); }
};

} // namespace vantrope::internal
