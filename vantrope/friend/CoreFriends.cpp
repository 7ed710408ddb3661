// The core's contact lists.
#include "vantrope/Core.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"

namespace vantrope {

std::shared_ptr<Friend> Core::createFriend() const {
	return std::make_shared<Friend>();
}

std::shared_ptr<FriendList> Core::createFriendList() const {
	return std::make_shared<FriendList>();
}

void Core::addFriendList(const std::shared_ptr<FriendList> &list) {
	if (!list) return;
	for (const auto &own : mFriendLists)
		if (own == list) return;
	mFriendLists.push_back(list);
}

void Core::removeFriendList(const std::shared_ptr<FriendList> &list) {
	mFriendLists.remove(list);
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

} // namespace vantrope
