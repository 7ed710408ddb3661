/*
 * Plain holders of settings: each setter stores what it is given, unchecked, and no switch changes
 * another. The one link between them is that the chat settings can be reached only while chat is
 * on. A new object has audio on, and video, chat and group off.
 */
#pragma once

#include <memory>
#include <string>

#include "vantrope/Conference.h"

namespace vantrope {

class Account;

// How a chat room keeps its messages.
class ChatParams {
public:
	enum class Backend { Basic = 1, ServerBased = 2 };

	Backend getBackend() const { return mBackend; }
	void setBackend(Backend backend) { mBackend = backend; }
	bool ephemeralEnabled() const { return mEphemeral; }
	void deactivateEphemeral() { mEphemeral = false; }

private:
	Backend mBackend = Backend::Basic;
	bool mEphemeral = false;
};

// What a conference or a chat room is created with.
class ConferenceParams {
public:
	// The chat settings exist from the start, so turning chat on later is enough for
	// getChatParams() to return them.
	ConferenceParams() : mChatParams(std::make_shared<ChatParams>()) {}

	bool videoEnabled() const { return mVideo; }
	void enableVideo(bool enabled) { mVideo = enabled; }
	bool audioEnabled() const { return mAudio; }
	void enableAudio(bool enabled) { mAudio = enabled; }
	bool chatEnabled() const { return mChat; }
	void enableChat(bool enabled) { mChat = enabled; }
	bool isGroupEnabled() const { return mGroup; }
	void enableGroup(bool enabled) { mGroup = enabled; }
	std::shared_ptr<Account> getAccount() const { return mAccount; }
	void setAccount(const std::shared_ptr<Account> &account) { mAccount = account; }
	std::string getSubject() const { return mSubject; }
	void setSubject(const std::string &subject) { mSubject = subject; }
	Conference::SecurityLevel getSecurityLevel() const { return mSecurity; }
	void setSecurityLevel(Conference::SecurityLevel level) { mSecurity = level; }
	// Null while chat is off, so callers must check. The object itself is kept: settings made
	// before chat was turned off are there again once it is back on.
	std::shared_ptr<ChatParams> getChatParams() const { return mChat ? mChatParams : nullptr; }

private:
	bool mVideo = false;
	bool mAudio = true;
	bool mChat = false;
	bool mGroup = false;
	std::shared_ptr<Account> mAccount;
	std::string mSubject;
	Conference::SecurityLevel mSecurity = Conference::SecurityLevel::None;
	// Held by pointer: a copy of these parameters shares this object with the original, and a
	// change through one shows in the other.
	std::shared_ptr<ChatParams> mChatParams;
};

} // namespace vantrope
