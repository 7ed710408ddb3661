#pragma once

#include <list>
#include <memory>
#include <string>

namespace vantrope {

class Address;
class Friend;

// A named list of contacts kept by a core.
class FriendList {
public:
	// 2: contacts kept from directory look-ups.
	enum class Type { Default = 0, CardDAV = 1, ApplicationCache = 2 };
	// Of a synchronisation with a CardDAV server.
	enum class SyncStatus { Started = 0, Successful = 1, Failure = 2 };

	std::string getDisplayName() const { return mDisplayName; }
	void setDisplayName(const std::string &name) { mDisplayName = name; }
	Type getType() const { return mType; }
	void setType(Type type) { mType = type; }

	std::list<std::shared_ptr<Friend>> getFriends() const { return mFriends; }
	// 0, or -1 when it is null or already a member.
	int addFriend(const std::shared_ptr<Friend> &contact);
	void removeFriend(const std::shared_ptr<Friend> &contact);
	std::shared_ptr<Friend> findFriendByAddress(const std::shared_ptr<const Address> &address) const;
	// Whether the contacts' presence is followed: off while the user shows as offline.
	bool subscriptionsEnabled() const { return mSubscriptionsEnabled; }
	void enableSubscriptions(bool enable) { mSubscriptionsEnabled = enable; }

private:
	std::string mDisplayName;
	Type mType = Type::Default;
	bool mSubscriptionsEnabled = true;
	std::list<std::shared_ptr<Friend>> mFriends;
};

} // namespace vantrope
