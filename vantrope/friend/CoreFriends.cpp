// The core's contact lists (friend/ContactService.h).
#include "vantrope/Core.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/MagicSearch.h"
#include "vantrope/friend/ContactService.h"

namespace vantrope {

std::shared_ptr<Friend> Core::createFriend() const {
	// The contact belongs to no list yet; until FriendList::addFriend takes it, its changes are
	// neither stored nor sent anywhere.
	return std::make_shared<Friend>();
}

std::shared_ptr<FriendList> Core::createFriendList() const {
	// The core keeps no hold on the new list until addFriendList is called with it.
	return std::make_shared<FriendList>();
}

void Core::addFriendList(const std::shared_ptr<FriendList> &list) {
	mContacts->addFriendList(list);
}

void Core::removeFriendList(const std::shared_ptr<FriendList> &list) {
	mContacts->removeFriendList(list);
}

std::list<std::shared_ptr<FriendList>> Core::getFriendsLists() const {
	// The container is copied, so a caller may add or remove lists while walking the result; the
	// lists in it are the shared ones.
	return mContacts->lists();
}

std::shared_ptr<FriendList> Core::getFriendListByName(const std::string &name) const {
	return mContacts->byName(name);
}

std::shared_ptr<Friend> Core::findFriend(const std::shared_ptr<const Address> &address) const {
	return mContacts->findFriend(address);
}

std::shared_ptr<MagicSearch> Core::createMagicSearch() {
	return std::make_shared<MagicSearch>(shared_from_this());
}

} // namespace vantrope
