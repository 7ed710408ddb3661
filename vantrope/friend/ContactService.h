#pragma once

#include <list>
#include <memory>
#include <string>

namespace vantrope {
class Address;
class Core;
class Friend;
class FriendList;
} // namespace vantrope

namespace vantrope::internal {

class AccountRegistry;
class CallSecurityService;
class FriendDeviceBook;
class FriendListStore;
class FriendPresence;

// The contact lists of a core: while the core lives, a list and a contact are the same objects
// every time. Their contacts' presence is followed here too (FriendPresence).
class ContactService {
public:
	ContactService(Core &core, AccountRegistry &accounts, CallSecurityService &security);
	~ContactService();

	void addFriendList(const std::shared_ptr<FriendList> &list);
	void removeFriendList(const std::shared_ptr<FriendList> &list);
	const std::list<std::shared_ptr<FriendList>> &lists() const { return mLists; }
	std::shared_ptr<FriendList> byName(const std::string &name) const;
	std::shared_ptr<Friend> findFriend(const std::shared_ptr<const Address> &address) const;
	// The lists read from the store come before those the application added.
	void restoredLists(const std::list<std::shared_ptr<FriendList>> &lists);
	// A synchronisation changed contacts of the list: its listeners and the core's hear of it.
	void tellContacts(const std::shared_ptr<FriendList> &list, const std::list<std::shared_ptr<Friend>> &created,
	                  const std::list<std::shared_ptr<Friend>> &updated,
	                  const std::list<std::shared_ptr<Friend>> &removed);

	// The core's listeners hear that the list was created, or removed.
	void tellList(const std::shared_ptr<FriendList> &list, bool created);

	FriendListStore &storage() { return *mStorage; }
	FriendDeviceBook &devices() { return *mDevices; }
	FriendPresence &presence() { return *mPresence; }

private:
	Core &mCore;
	std::list<std::shared_ptr<FriendList>> mLists;
	std::unique_ptr<FriendListStore> mStorage;
	std::unique_ptr<FriendDeviceBook> mDevices;
	std::unique_ptr<FriendPresence> mPresence;
};

} // namespace vantrope::internal
