#include "vantrope/FriendList.h"

#include "vantrope/Address.h"
#include "vantrope/Friend.h"

#include <algorithm>

namespace vantrope {

int FriendList::addFriend(const std::shared_ptr<Friend> &contact) {
	if (!contact || std::find(mFriends.begin(), mFriends.end(), contact) != mFriends.end()) return -1;
	mFriends.push_back(contact);
	return 0;
}

void FriendList::removeFriend(const std::shared_ptr<Friend> &contact) {
	mFriends.remove(contact);
}

std::shared_ptr<Friend> FriendList::findFriendByAddress(const std::shared_ptr<const Address> &address) const {
	for (const auto &contact : mFriends)
		if (contact->hasAddress(address)) return contact;
	return nullptr;
}

} // namespace vantrope
