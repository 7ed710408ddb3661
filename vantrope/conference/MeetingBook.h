#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

namespace vantrope {
class Address;
class ChatRoom;
class ConferenceInfo;
class Core;
} // namespace vantrope

namespace vantrope::internal {

class Store;

// The store's meetings as objects: one live ConferenceInfo per meeting address, changed in
// place by a later version, for as long as the store stays open.
class MeetingBook {
public:
	explicit MeetingBook(Core &core) : mCore(core) {}

	std::list<std::shared_ptr<ConferenceInfo>> all();
	// By the address's URI, its parameters aside.
	std::shared_ptr<ConferenceInfo> find(const std::shared_ptr<const Address> &uri);
	// Stores `info` under its address and gives the live object; null when it has no address.
	std::shared_ptr<ConferenceInfo> keep(const ConferenceInfo &info);
	void remove(const ConferenceInfo &info);
	// An invitation received from `sender`: kept when it names its meeting, comes from that
	// meeting's organizer and is no older than what is kept; else null.
	std::shared_ptr<ConferenceInfo> takeInvitation(const std::string &calendar, const Address &sender);
	// The conversation at its server of the meeting (or server's conference) at `uri` that `local`
	// takes part in (null: any account); the chat rooms answer once they said how (setConversations).
	using Conversations = std::function<std::shared_ptr<ChatRoom>(const std::shared_ptr<const Address> &uri,
	                                                              const std::shared_ptr<const Address> &local)>;
	void setConversations(Conversations conversations) { mConversations = std::move(conversations); }
	std::shared_ptr<ChatRoom> conversation(const std::shared_ptr<const Address> &uri,
	                                       const std::shared_ptr<const Address> &local) const {
		return mConversations ? mConversations(uri, local) : nullptr;
	}

	// The store closed: what was live is not any more.
	void forget() { mLive.clear(), mLoaded = false; }

	// Invitations larger than this are not read.
	static constexpr size_t kMaxInvitationSize = 64 * 1024;

private:
	void load();

	Core &mCore;
	bool mLoaded = false;
	std::map<std::string, std::shared_ptr<ConferenceInfo>> mLive;
	Conversations mConversations;
};

} // namespace vantrope::internal
