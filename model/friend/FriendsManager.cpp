#include "model/friend/FriendsManager.h"

std::shared_ptr<FriendsManager> FriendsManager::getInstance() {
	static auto instance = std::make_shared<FriendsManager>();
	return instance;
}

std::shared_ptr<vantrope::Friend> FriendsManager::getKnownFriendAtAddress(const QString &key) const {
	return mKnownFriends.value(key);
}

void FriendsManager::storeKnownFriend(const QString &key, const std::shared_ptr<vantrope::Friend> &contact) {
	mKnownFriends.insert(key, contact);
}

std::shared_ptr<vantrope::Friend> FriendsManager::getUnknownFriendAtAddress(const QString &key) const {
	return mUnknownFriends.value(key);
}

void FriendsManager::storeUnknownFriend(const QString &key, const std::shared_ptr<vantrope::Friend> &contact) {
	mUnknownFriends.insert(key, contact);
}

void FriendsManager::storeOtherAddress(const QString &key) {
	mOtherAddresses.insert(key);
}

void FriendsManager::removeFriend(const std::shared_ptr<vantrope::Friend> &contact) {
	const auto same = [&contact](const auto &entry) { return entry.value() == contact; };
	mKnownFriends.removeIf(same);
	mUnknownFriends.removeIf(same);
}

void FriendsManager::clearMaps() {
	mKnownFriends.clear();
	mUnknownFriends.clear();
	mOtherAddresses.clear();
}
