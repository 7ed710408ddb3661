#include "model/friend/FriendsManager.h"

std::shared_ptr<FriendsManager> FriendsManager::getInstance() {
	static auto instance = std::make_shared<FriendsManager>();
	return instance;
}

void FriendsManager::clearMaps() {
	mKnownFriends.clear();
	mUnknownFriends.clear();
	mOtherAddresses.clear();
}
