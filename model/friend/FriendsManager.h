#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>

namespace vantrope {
class Address;
class Friend;
} // namespace vantrope

// The process-wide cache, in the SIP thread, of the contact behind an address,
// keyed by the address without display name: contacts of the core's lists
// (known), contacts a search returned (unknown), and addresses nobody had
// (other), so that a directory search runs once for them. It follows the core
// model's contact notifications; a core restart empties it.
class FriendsManager : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit FriendsManager(QObject *parent = nullptr);
	~FriendsManager() override;

	static std::shared_ptr<FriendsManager> getInstance();

	void storeKnownFriend(const std::shared_ptr<const vantrope::Address> &address,
	                      const std::shared_ptr<vantrope::Friend> &contact);
	void storeUnknownFriend(const std::shared_ptr<const vantrope::Address> &address,
	                        const std::shared_ptr<vantrope::Friend> &contact);
	void storeOtherAddress(const QString &address);
	bool isInKnownFriends(const QString &address) const { return mKnownFriends.contains(address); }
	bool isInUnknownFriends(const QString &address) const { return mUnknownFriends.contains(address); }
	bool isInOtherAddresses(const QString &address) const { return mOtherAddresses.contains(address); }
	std::shared_ptr<vantrope::Friend> getKnownFriendAtAddress(const QString &address) const;
	std::shared_ptr<vantrope::Friend> getUnknownFriendAtAddress(const QString &address) const;
	void removeUnknownFriend(const QString &address) { mUnknownFriends.remove(address); }
	void removeOtherAddress(const QString &address) { mOtherAddresses.remove(address); }
	void clearMaps();

private:
	void forget(const std::shared_ptr<vantrope::Friend> &contact, bool known);

	QVariantMap mKnownFriends;
	QVariantMap mUnknownFriends;
	// A set: the call history asks once per entry, thousands at a time, and nothing reads an order.
	QSet<QString> mOtherAddresses;

	DECLARE_ABSTRACT_OBJECT
};
