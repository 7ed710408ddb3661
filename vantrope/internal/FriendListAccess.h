#pragma once

#include <list>
#include <memory>
#include <string>

#include "vantrope/FriendList.h"

namespace vantrope::internal {

// What the library's contact services ask of a contact list; the list does each itself.
struct FriendListAccess {
	// A list read back from the store, of that core.
	static std::shared_ptr<FriendList> restored(const Store::FriendListRecord &row, std::weak_ptr<Core> core) {
		return FriendList::restored(row, std::move(core));
	}
	static const std::list<std::shared_ptr<Friend>> &friends(const FriendList &list) { return list.mFriends; }
	// A contact the list takes in, or lets go, unannounced: read back from the store, or brought
	// or dropped by its server.
	static void adopt(FriendList &list, std::shared_ptr<Friend> contact) { list.adopt(std::move(contact)); }
	static void drop(FriendList &list, const std::shared_ptr<Friend> &contact) { list.drop(contact); }
	// One of its contacts changed: kept, and written to the server of a CardDAV list.
	static void friendChanged(FriendList &list, const std::shared_ptr<Friend> &contact) {
		list.onFriendChanged(contact);
	}
	// Any contact's addresses, or any list's members, changed.
	static void addressesChanged() { FriendList::addressesChanged(); }
	static Store::FriendListRecord record(const FriendList &list) { return list.record(); }
	static int64_t storeId(const FriendList &list) { return list.mStoreId; }
	static void stored(FriendList &list, int64_t id) { list.stored(id); }
	// Neither the list nor its contacts are in the store any more.
	static void forgetStored(FriendList &list) { list.forgetStored(); }

	// The core that holds it, null when none does.
	static std::shared_ptr<Core> core(const FriendList &list) { return list.core(); }
	static void joinCore(FriendList &list, std::weak_ptr<Core> core) { list.joinCore(std::move(core)); }
	static void leaveCore(FriendList &list) { list.leaveCore(); }
	// Its listeners hear what a change brought.
	static void tellContacts(const std::shared_ptr<FriendList> &list, const std::list<std::shared_ptr<Friend>> &created,
	                         const std::list<std::shared_ptr<Friend>> &updated,
	                         const std::list<std::shared_ptr<Friend>> &removed) {
		list->tellContacts(created, updated, removed);
	}
	static void tellPresence(const std::shared_ptr<FriendList> &list,
	                         const std::list<std::shared_ptr<Friend>> &contacts) {
		list->tellPresence(contacts);
	}
	static void notifySyncStatus(FriendList &list, FriendList::SyncStatus status, const std::string &message) {
		list.notifySyncStatus(status, message);
	}
};

} // namespace vantrope::internal
