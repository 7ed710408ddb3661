#pragma once

#include "app/abstract/AbstractObject.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <memory>

namespace vantrope {
class Account;
class Address;
class AudioDevice;
class Call;
class Config;
class Friend;
class FriendList;
} // namespace vantrope

// Functions of the model layer shared by every model; SIP thread only.
// A failed look-up gives a null pointer, false or an empty text.
class ToolModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	// The user agent: product, device name, system and Qt version.
	static QString computeUserAgent(const std::shared_ptr<vantrope::Config> &config);

	// Addresses and accounts.
	static std::shared_ptr<vantrope::Address> interpretUrl(const QString &address);
	static std::shared_ptr<vantrope::Account> findAccount(const std::shared_ptr<const vantrope::Address> &address);
	static std::shared_ptr<vantrope::Account> findAccountForAddressText(const QString &address);
	static bool isMe(const std::shared_ptr<const vantrope::Address> &address);
	static bool isLocal(const QString &address);
	static bool isLocalAddressText(const QString &address);
	// "proxy_" and the account's index, or "account" when the core does not hold it.
	static QString getAccountConfigSection(const std::shared_ptr<vantrope::Account> &account);
	static std::shared_ptr<vantrope::Call> getCallByRemoteAddress(const QString &address);

	// Contacts.
	static std::shared_ptr<vantrope::Friend>
	findFriendByAddress(const std::shared_ptr<const vantrope::Address> &address);
	static std::shared_ptr<vantrope::Friend> findFriendByAddressText(const QString &address);
	static bool friendIsInFriendList(const std::shared_ptr<const vantrope::FriendList> &list,
	                                 const std::shared_ptr<const vantrope::Friend> &contact);
	static std::shared_ptr<vantrope::FriendList> getFriendList(const std::string &name);
	static std::shared_ptr<vantrope::FriendList> getAppFriendList();
	static std::shared_ptr<vantrope::FriendList> getLdapFriendList();
	static QString getDisplayNameOfAddress(const std::shared_ptr<const vantrope::Address> &address);
	static QString getDisplayName(const QString &address);

	// Audio devices.
	// {"id", "display_name"}: how an audio device travels to the views; an empty device has an empty id.
	static QVariantMap audioDeviceToMap(const std::shared_ptr<vantrope::AudioDevice> &device);
	// The first device of the core with that identifier and capability (1 record, 2 play), or null.
	static std::shared_ptr<vantrope::AudioDevice> findAudioDevice(const QString &id, int capability);

	// "[ToolModel]: %1".
	static QString log();

	DECLARE_ABSTRACT_OBJECT
};
