#pragma once

#include <list>
#include <memory>

#include "vantrope/FriendList.h"

namespace vantrope::internal {

// What the library's contact services ask of a contact list; the list does each itself.
struct FriendListAccess {
	// A list read back from the store, of that core.
	static std::shared_ptr<FriendList> restored(const Store::FriendListRecord &row, std::weak_ptr<Core> core) {
		return FriendList::restored(row, std::move(core));
	}
	// A stored contact of the list, read back.
	static void adoptStored(FriendList &list, std::shared_ptr<Friend> contact) { list.adoptStored(std::move(contact)); }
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
};

} // namespace vantrope::internal
