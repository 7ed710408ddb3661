#pragma once

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <memory>

// The process-wide cache of contacts found by address, in the SIP thread.
class FriendsManager {
public:
	static std::shared_ptr<FriendsManager> getInstance();
	// Forgets every cached contact: a new core has new contacts.
	void clearMaps();

private:
	QHash<QString, QVariant> mKnownFriends;
	QHash<QString, QVariant> mUnknownFriends;
	QStringList mOtherAddresses;
};
