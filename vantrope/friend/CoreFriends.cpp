// The core's contact lists.
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/MagicSearch.h"
#include "vantrope/friend/CardDavBook.h"

namespace vantrope {

std::shared_ptr<Friend> Core::createFriend() const {
	return std::make_shared<Friend>();
}

std::shared_ptr<FriendList> Core::createFriendList() const {
	return std::make_shared<FriendList>();
}

void Core::addFriendList(const std::shared_ptr<FriendList> &list) {
	if (!list || list->mCore.lock()) return;
	list->mCore = weak_from_this();
	mFriendLists.push_back(list);
	storeFriendList(list);
	refreshFriendSubscriptions();
	post([this, list] {
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onFriendListCreated(self, list);
		});
	});
}

void Core::removeFriendList(const std::shared_ptr<FriendList> &list) {
	if (!list || list->mCore.lock().get() != this) return;
	mFriendLists.remove(list);
	unstoreFriendList(*list);
	list->mBook.reset();
	list->mCore.reset();
	// Its contacts' subscriptions end, now that it is no longer the core's.
	refreshFriendSubscriptions();
	post([this, list] {
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onFriendListRemoved(self, list);
		});
	});
}

std::shared_ptr<FriendList> Core::getFriendListByName(const std::string &name) const {
	for (const auto &list : mFriendLists)
		if (list->getDisplayName() == name) return list;
	return nullptr;
}

std::shared_ptr<Friend> Core::findFriend(const std::shared_ptr<const Address> &address) const {
	if (!address) return nullptr;
	for (const auto &list : mFriendLists)
		if (auto contact = list->findFriendByAddress(address)) return contact;
	return nullptr;
}

std::shared_ptr<MagicSearch> Core::createMagicSearch() {
	return std::make_shared<MagicSearch>(shared_from_this());
}

void Core::notifyFriendListContacts(const std::shared_ptr<FriendList> &list,
                                    const std::list<std::shared_ptr<Friend>> &created,
                                    const std::list<std::shared_ptr<Friend>> &updated,
                                    const std::list<std::shared_ptr<Friend>> &removed) {
	const auto self = shared_from_this();
	list->mListeners.notify([&](FriendListListener &listener) {
		for (const auto &contact : created)
			listener.onContactCreated(list, contact);
		for (const auto &contact : updated)
			listener.onContactUpdated(list, contact);
		for (const auto &contact : removed)
			listener.onContactDeleted(list, contact);
	});
	mListeners.notify([&](CoreListener &listener) {
		for (const auto &contact : created)
			listener.onFriendListContactCreated(self, list, contact);
		for (const auto &contact : updated)
			listener.onFriendListContactUpdated(self, list, contact);
		for (const auto &contact : removed)
			listener.onFriendListContactRemoved(self, list, contact);
	});
}

} // namespace vantrope
