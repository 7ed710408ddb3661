#pragma once

#include <functional>
#include <memory>

namespace vantrope {
class Core;
class Friend;
class FriendList;
} // namespace vantrope

namespace vantrope::internal {

class ContactService;

// The core's contact lists in its store: a row per list, a row per contact holding its vCard.
class FriendListStore {
public:
	// `contacts`: the service whose lists these are.
	FriendListStore(Core &core, ContactService &contacts);

	// Reads the stored lists at the first start; lists added before it are stored then.
	void load();
	// Keeps a list of this core whose storage is on, with its contacts.
	void storeList(const std::shared_ptr<FriendList> &list);
	void unstoreList(FriendList &list);
	void saveListRow(const FriendList &list);
	// Inserts or updates the contact's row, when its list is stored; false when the store refused.
	bool saveFriend(const FriendList &list, Friend &contact);
	bool deleteFriend(Friend &contact);
	// Runs `work` in one transaction of the store: kept whole when it returns true, else not at all.
	bool inTransaction(const std::function<bool()> &work);

private:
	Core &mCore;
	ContactService &mContacts;
	bool mLoaded = false;
};

} // namespace vantrope::internal
