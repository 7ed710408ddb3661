#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <memory>

namespace vantrope {
class Friend;
}

// The process-wide cache of contacts found by address, in the SIP thread,
// keyed by the address without display name.
class FriendsManager {
public:
	static std::shared_ptr<FriendsManager> getInstance();

	bool isInKnownFriends(const QString &key) const { return mKnownFriends.contains(key); }
	std::shared_ptr<vantrope::Friend> getKnownFriendAtAddress(const QString &key) const;
	void storeKnownFriend(const QString &key, const std::shared_ptr<vantrope::Friend> &contact);
	// Contacts that came from directory searches.
	bool isInUnknownFriends(const QString &key) const { return mUnknownFriends.contains(key); }
	std::shared_ptr<vantrope::Friend> getUnknownFriendAtAddress(const QString &key) const;
	void storeUnknownFriend(const QString &key, const std::shared_ptr<vantrope::Friend> &contact);
	// Addresses nobody knows: searched for once.
	bool isInOtherAddresses(const QString &key) const { return mOtherAddresses.contains(key); }
	void storeOtherAddress(const QString &key);
	// Forgets a deleted contact under every address it was cached for.
	void removeFriend(const std::shared_ptr<vantrope::Friend> &contact);
	// Forgets every cached contact: a new core has new contacts.
	void clearMaps();

private:
	QHash<QString, std::shared_ptr<vantrope::Friend>> mKnownFriends;
	QHash<QString, std::shared_ptr<vantrope::Friend>> mUnknownFriends;
	QSet<QString> mOtherAddresses;
};
