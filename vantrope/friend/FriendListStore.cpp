/*
 * Moves contact lists between memory and the core's store, tied together by row ids. A list whose
 * id is 0 is not stored, so saving or deleting its rows does nothing; a contact whose id is 0 in a
 * stored list is inserted at its next save. Loading happens once and ends by storing the lists
 * that were already in the service. Without a store no method touches any row.
 */
#include "vantrope/friend/FriendListStore.h"

#include <map>

#include "vantrope/Core.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/Vcard.h"
#include "vantrope/friend/ContactService.h"
#include "vantrope/internal/FriendAccess.h"
#include "vantrope/internal/FriendListAccess.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/Store.h"

namespace vantrope::internal {

FriendListStore::FriendListStore(Core &core, ContactService &contacts) : mCore(core), mContacts(contacts) {}

void FriendListStore::load() {
	auto *store = mCore.store();
	// The flag is set further down, once a store is there, so a call made too early costs nothing
	// and a later one still reads the lists.
	if (mLoaded || !store) return;
	mLoaded = true;
	std::map<int64_t, std::shared_ptr<FriendList>> byId;
	std::list<std::shared_ptr<FriendList>> loaded;
	for (const auto &row : store->friendLists()) {
		auto list = FriendListAccess::restored(row, mCore.weak_from_this());
		byId[row.id] = list;
		loaded.push_back(list);
	}
	for (const auto &row : store->friends()) {
		const auto list = byId.find(row.list);
		// A contact whose list was not among the rows read has no owner to join and is skipped.
		if (list == byId.end()) continue;
		std::string why;
		auto card = Vcard::parse(row.vcard, &why);
		if (!card) {
			logWarning("Friend list " + list->second->getDisplayName() + ": a stored contact is unreadable (" + why +
			           "), left in the store");
			continue;
		}
		FriendListAccess::adopt(*list->second, FriendAccess::restored(row, std::move(card)));
	}
	// Lists the application added before the start are stored now, after those read.
	const auto addedBefore = mContacts.lists();
	// The service's lists are copied before this call; taken afterwards, the copy could also hold
	// the lists just read.
	mContacts.restoredLists(loaded);
	for (const auto &list : addedBefore)
		storeList(list);
	// Told last, when the lists already hold their contacts.
	for (const auto &list : loaded)
		mContacts.tellList(list, true);
}

void FriendListStore::storeList(const std::shared_ptr<FriendList> &list) {
	auto *store = mCore.store();
	if (!store || !list->databaseStorageEnabled() || FriendListAccess::storeId(*list) ||
	    FriendListAccess::core(*list).get() != &mCore)
		return;
	const bool stored = inTransaction([&] {
		FriendListAccess::stored(*list, store->insertFriendList(FriendListAccess::record(*list)));
		// An id of 0 from the insert means failure; returning false rolls back the list's row and
		// the contacts saved so far.
		if (!FriendListAccess::storeId(*list)) return false;
		for (const auto &contact : list->getFriends())
			if (!saveFriend(*list, *contact)) return false;
		return true;
	});
	if (stored) return;
	logError("Friend list " + list->getDisplayName() + ": cannot be stored");
	// The rows are gone after the rollback, so the list must not keep an id that would make it
	// pass for stored.
	FriendListAccess::forgetStored(*list);
}

void FriendListStore::unstoreList(FriendList &list) {
	auto *store = mCore.store();
	if (!store || !FriendListAccess::storeId(list)) return;
	// Its contacts go with it (ON DELETE CASCADE).
	store->deleteFriendList(FriendListAccess::storeId(list));
	FriendListAccess::forgetStored(list);
}

void FriendListStore::saveListRow(const FriendList &list) {
	auto *store = mCore.store();
	if (!store || !FriendListAccess::storeId(list)) return;
	store->updateFriendList(FriendListAccess::record(list));
}

bool FriendListStore::saveFriend(const FriendList &list, Friend &contact) {
	auto *store = mCore.store();
	const int64_t listId = FriendListAccess::storeId(list);
	if (!store || !listId) return true;
	const auto row = FriendAccess::record(contact, listId);
	// A contact that already has a row is updated in place; otherwise the insert supplies its id,
	// and 0 reports a refusal.
	if (row.id) return store->updateFriend(row);
	FriendAccess::stored(contact, store->insertFriend(row));
	return FriendAccess::storeId(contact) != 0;
}

bool FriendListStore::deleteFriend(Friend &contact) {
	auto *store = mCore.store();
	const int64_t id = FriendAccess::storeId(contact);
	if (!store || !id) return true;
	const bool deleted = store->deleteFriend(id);
	FriendAccess::stored(contact, 0);
	return deleted;
}

bool FriendListStore::inTransaction(const std::function<bool()> &work) {
	auto *store = mCore.store();
	return store && store->transaction(work);
}

} // namespace vantrope::internal
