/*
 * Keeps the core's lists in one container and ties each change of it to the store, to presence and
 * to the listeners. A list joins the core before it is stored and before presence is refreshed.
 * That a list came or went is told from a posted task, while contact changes are told within the
 * caller's own call. Lookups walk the lists in order and stop at the first match.
 */
#include "vantrope/friend/ContactService.h"

#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/friend/FriendDeviceBook.h"
#include "vantrope/friend/FriendListStore.h"
#include "vantrope/internal/FriendListAccess.h"
#include "vantrope/presence/FriendPresence.h"

namespace vantrope::internal {

// The services receive this object while it is still being built; mLists is declared before them,
// so it exists by then.
ContactService::ContactService(Core &core, AccountRegistry &accounts, CallSecurityService &security) :
    mCore(core), mStorage(std::make_unique<FriendListStore>(core, *this)),
    mDevices(std::make_unique<FriendDeviceBook>(core, security)),
    mPresence(std::make_unique<FriendPresence>(core, *this, accounts)) {}

// Defined here because the header only declares the types the unique pointers have to delete.
ContactService::~ContactService() = default;

void ContactService::tellList(const std::shared_ptr<FriendList> &list, bool created) {
	// The task shares ownership of the list, so one the application let go of after its removal
	// can still be handed to the listeners.
	mCore.post([core = &mCore, list, created] {
		core->notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			if (created)
				listener.onFriendListCreated(self, list);
			else
				listener.onFriendListRemoved(self, list);
		});
	});
}

void ContactService::addFriendList(const std::shared_ptr<FriendList> &list) {
	// A list that already has a core, this one or another, is left alone: adding it twice stores
	// and announces it once.
	if (!list || FriendListAccess::core(*list)) return;
	FriendListAccess::joinCore(*list, mCore.weak_from_this());
	mLists.push_back(list);
	mStorage->storeList(list);
	mPresence->refresh();
	tellList(list, true);
}

void ContactService::removeFriendList(const std::shared_ptr<FriendList> &list) {
	if (!list || FriendListAccess::core(*list).get() != &mCore) return;
	mLists.remove(list);
	mStorage->unstoreList(*list);
	FriendListAccess::leaveCore(*list);
	// Its contacts' subscriptions end, now that it is no longer the core's.
	mPresence->refresh();
	tellList(list, false);
}

// Names need not be unique: of two lists with the same name, the one nearer the front is returned.
std::shared_ptr<FriendList> ContactService::byName(const std::string &name) const {
	for (const auto &list : mLists)
		if (list->getDisplayName() == name) return list;
	return nullptr;
}

std::shared_ptr<Friend> ContactService::findFriend(const std::shared_ptr<const Address> &address) const {
	if (!address) return nullptr;
	for (const auto &list : mLists)
		if (auto contact = list->findFriendByAddress(address)) return contact;
	return nullptr;
}

void ContactService::restoredLists(const std::list<std::shared_ptr<FriendList>> &lists) {
	// With A and B restored and C already added, the order becomes A, B, C.
	mLists.insert(mLists.begin(), lists.begin(), lists.end());
}

void ContactService::tellContacts(const std::shared_ptr<FriendList> &list,
                                  const std::list<std::shared_ptr<Friend>> &created,
                                  const std::list<std::shared_ptr<Friend>> &updated,
                                  const std::list<std::shared_ptr<Friend>> &removed) {
	// The list's own listeners are told before the core's.
	FriendListAccess::tellContacts(list, created, updated, removed);
	mCore.notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
		for (const auto &contact : created)
			listener.onFriendListContactCreated(self, list, contact);
		for (const auto &contact : updated)
			listener.onFriendListContactUpdated(self, list, contact);
		for (const auto &contact : removed)
			listener.onFriendListContactRemoved(self, list, contact);
	});
}

} // namespace vantrope::internal
