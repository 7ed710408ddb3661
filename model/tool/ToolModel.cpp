/*
 * Resolves addresses, accounts, contacts and audio devices against the running core. Address texts
 * go through interpretUrl() first; the parsed address is then compared with account identities,
 * registered contacts or the friend maps. Display names build on the contact look-up, which also
 * fills those maps and may start a directory search, so merely asking for a name can have effects
 * beyond its result.
 */
#include "model/tool/ToolModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/constants/ProductInfo.h"
#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "model/friend/FriendsManager.h"
#include "model/setting/SettingsModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AudioDevice.h"
#include "vantrope/Conference.h"
#include "vantrope/Core.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/Participant.h"
#include "vantrope/ParticipantDevice.h"

#include <QCoreApplication>

DEFINE_ABSTRACT_OBJECT(ToolModel)

std::shared_ptr<vantrope::Core> ToolModel::core() {
	auto coreModel = CoreModel::getInstance();
	return coreModel ? coreModel->getCore() : nullptr;
}

std::shared_ptr<const vantrope::Address> ToolModel::identityOf(const std::shared_ptr<vantrope::Account> &account) {
	auto params = account ? account->getParams() : nullptr;
	return params ? params->getIdentityAddress() : nullptr;
}

std::shared_ptr<vantrope::Address> ToolModel::organizerOf(const std::shared_ptr<vantrope::Account> &account) {
	auto address = identityOf(account);
	if (!address && account) address = account->getContactAddress();
	if (!address) return nullptr;
	// clean() changes the address it is called on, so it works on a copy and the account's own
	// address stays whole.
	auto organizer = address->clone();
	organizer->clean();
	return organizer;
}

namespace {
// Two null addresses are not the same user: an account without an identity must not match a
// missing address.
bool sameUser(const std::shared_ptr<const vantrope::Address> &a, const std::shared_ptr<const vantrope::Address> &b) {
	return a && b && a->weakEqual(b);
}

// An address of this device's account once it has registered: the contact it registered, or the
// identity its peers see in From (behind a registrar the two differ in host and port).
bool isAccountAddress(const std::shared_ptr<vantrope::Account> &account,
                      const std::shared_ptr<const vantrope::Address> &address) {
	const auto contact = account ? account->getContactAddress() : nullptr;
	const auto params = account ? account->getParams() : nullptr;
	return contact && (sameUser(contact, address) || (params && sameUser(params->getIdentityAddress(), address)));
}
} // namespace

QString ToolModel::log() {
	// Both placeholders are filled in one pass, so the "%1" put in place of "%2" survives for the
	// caller's own arg().
	return QStringLiteral("[%1]: %2").arg("ToolModel", "%1");
}

QString ToolModel::computeUserAgent(const std::shared_ptr<vantrope::Config> &config) {
	QString device = SettingsModel::getDeviceName(config);
	// The name stands inside the parentheses of the user agent, so its own are escaped: "Desk (2)"
	// becomes "Desk \(2\)". The backslash comes first; done last, it would double the ones just
	// added for the parentheses.
	device.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
	// Apostrophes are removed from the finished text, whichever part brought them in.
	return QStringLiteral("%1 (%2) %3 Qt/%4 VantropeSDK")
	    .arg(ProductInfo::getApplicationProduct())
	    .arg(device)
	    .arg(ProductInfo::getOsProduct())
	    .arg(qVersion())
	    .remove('\'');
}

std::shared_ptr<vantrope::Address> ToolModel::interpretUrl(const QString &address) {
	auto sipCore = core();
	if (address.isEmpty() || !sipCore) return nullptr;
	if (auto result = sipCore->interpretUrl(StringConversion::qStringToCppString(address), false)) return result;
	// "sip:" before a text the library refuses: tried once more without it.
	QStringList parts = address.split(':');
	if (parts.first() != "sip") return nullptr;
	// Only the first part goes and the other colons are put back: "sip:bob:5060" is tried again as
	// "bob:5060". A text starting with "sips:" gets no second try.
	parts.removeFirst();
	return sipCore->interpretUrl(StringConversion::qStringToCppString(parts.join(':')), false);
}

// Compares identities only, not registered contacts, and takes the first match in the core's
// order.
std::shared_ptr<vantrope::Account> ToolModel::findAccount(const std::shared_ptr<const vantrope::Address> &address) {
	auto sipCore = core();
	if (!sipCore || !address) return nullptr;
	for (const auto &account : sipCore->getAccountList())
		if (sameUser(identityOf(account), address)) return account;
	return nullptr;
}

std::shared_ptr<vantrope::Account> ToolModel::findAccountForAddressText(const QString &address) {
	return findAccount(interpretUrl(address));
}

bool ToolModel::isMe(const std::shared_ptr<const vantrope::Address> &address) {
	auto sipCore = core();
	if (!sipCore || !address) return false;
	auto account = sipCore->getDefaultAccount();
	// Without a default account the identity of any account will do. With one, only that account
	// counts, so an address of another local account is not "me".
	if (!account) return findAccount(address) != nullptr;
	return isAccountAddress(account, address);
}

bool ToolModel::isLocal(const QString &address) {
	auto sipCore = core();
	auto interpreted = interpretUrl(address);
	if (!sipCore || !interpreted) return false;
	// As in isMe(), a default account settles the answer alone. Without one, every account is
	// tried, but by isAccountAddress(), so here an account also matches by its contact and has to
	// have one.
	if (auto account = sipCore->getDefaultAccount()) return isAccountAddress(account, interpreted);
	for (const auto &account : sipCore->getAccountList())
		if (isAccountAddress(account, interpreted)) return true;
	return false;
}

bool ToolModel::isLocalAddressText(const QString &address) {
	auto sipCore = core();
	auto account = sipCore ? sipCore->getDefaultAccount() : nullptr;
	// The default account or nothing: there is no search through the others. A missing account and
	// a text that cannot be interpreted both end as false in isAccountAddress().
	return isAccountAddress(account, interpretUrl(address));
}

bool ToolModel::isMeInConference(const std::shared_ptr<const vantrope::Conference> &conference,
                                 const std::shared_ptr<const vantrope::ParticipantDevice> &device) {
	if (!conference || !device) return false;
	auto me = conference->getMe();
	// A device of the conference's own participant is ours: one held here has the identity's address.
	if (me)
		for (const auto &mine : me->getDevices())
			if (mine.get() == device.get()) return true;
	// The device was not in the participant's list, so it is compared by address with the
	// registered contact of the account whose identity takes part in the conference.
	auto account = me ? findAccount(me->getAddress()) : nullptr;
	auto contact = account ? account->getContactAddress() : nullptr;
	auto address = device->getAddress();
	// Full equality: the user's other devices share the user part and differ in the rest.
	return contact && address && address->equal(contact);
}

QString ToolModel::getAccountConfigSection(const std::shared_ptr<vantrope::Account> &account) {
	auto sipCore = core();
	if (sipCore && account) {
		int index = 0;
		for (const auto &own : sipCore->getAccountList()) {
			// The index is the account's place in the core's list, so the third account gives
			// "proxy_2". The name changes when accounts before it are removed or reordered, so it
			// should not be kept for long.
			if (own == account) return QStringLiteral("proxy_%1").arg(index);
			++index;
		}
	}
	return QStringLiteral("account");
}

std::shared_ptr<vantrope::Call> ToolModel::getCallByRemoteAddress(const QString &address) {
	auto sipCore = core();
	auto interpreted = interpretUrl(address);
	return sipCore && interpreted ? sipCore->getCallByRemoteAddress2(interpreted) : nullptr;
}

// Goes from the cheapest source to the slowest: the known map, the unknown map, the core's own
// search and last the remote directories. The directory search is not waited for, so the call that
// starts it still returns null.
std::shared_ptr<vantrope::Friend>
ToolModel::findFriendByAddress(const std::shared_ptr<const vantrope::Address> &address) {
	auto sipCore = core();
	if (!sipCore || !address) return nullptr;
	auto friends = FriendsManager::getInstance();
	const QString key = StringConversion::cppStringToQString(address->asStringUriOnly());
	if (friends->isInKnownFriends(key)) return friends->getKnownFriendAtAddress(key);
	if (friends->isInUnknownFriends(key)) return friends->getUnknownFriendAtAddress(key);
	if (auto contact = sipCore->findFriend(address)) {
		// Kept among the known friends, which are asked before the core.
		friends->storeKnownFriend(address, contact);
		return contact;
	}
	// The mark keeps repeated look-ups of one unresolved address from starting a search each time.
	// It is set even when there is no directory to ask.
	if (!friends->isInOtherAddresses(key)) {
		friends->storeOtherAddress(key);
		auto coreModel = CoreModel::getInstance();
		if (coreModel && !sipCore->getRemoteContactDirectories().empty()) {
			qCDebug(lcCore).noquote() << "Couldn't find friend" << '"' + key + '"'
			                          << "in core or in maps, use magic search";
			// The directories' answer lands in the unknown map, where the next look-up finds it.
			coreModel->searchInMagicSearch(key,
			                               int(VantropeEnums::MagicSearchSource::LdapServers) |
			                                   int(VantropeEnums::MagicSearchSource::RemoteCardDAV),
			                               int(VantropeEnums::MagicSearchAggregation::Friend), 50);
		}
	}
	return nullptr;
}

std::shared_ptr<vantrope::Friend> ToolModel::findFriendByAddressText(const QString &address) {
	return findFriendByAddress(interpretUrl(address));
}

bool ToolModel::friendIsInFriendList(const std::shared_ptr<const vantrope::FriendList> &list,
                                     const std::shared_ptr<const vantrope::Friend> &contact) {
	if (!list) return false;
	// Compares pointers, not names or addresses: another object for the same person is not a
	// member.
	for (const auto &member : list->getFriends())
		if (member == contact) return true;
	return false;
}

std::shared_ptr<vantrope::FriendList> ToolModel::getFriendList(const std::string &name) {
	auto sipCore = core();
	if (!sipCore) return nullptr;
	// The name is the key. The list is created on first use and gets its name and type before the
	// core receives it.
	if (auto list = sipCore->getFriendListByName(name)) return list;
	auto list = sipCore->createFriendList();
	list->setDisplayName(name);
	if (name == "ldap_friends") list->setType(vantrope::FriendList::Type::ApplicationCache);
	sipCore->addFriendList(list);
	return list;
}

std::shared_ptr<vantrope::FriendList> ToolModel::getAppFriendList() {
	return getFriendList("app_friends");
}

std::shared_ptr<vantrope::FriendList> ToolModel::getLdapFriendList() {
	return getFriendList("ldap_friends");
}

// The first source that has a name wins: the contact, the address itself, a local account with the
// same identity, then the user part, and last the whole URI. An unknown peer whose address has
// only the user part "bob" is shown as "bob".
QString ToolModel::getDisplayNameOfAddress(const std::shared_ptr<const vantrope::Address> &address) {
	if (!address) return {};
	if (auto contact = findFriendByAddress(address); contact && !contact->getName().empty())
		return StringConversion::cppStringToQString(contact->getName());
	if (!address->getDisplayName().empty()) return StringConversion::cppStringToQString(address->getDisplayName());
	if (auto sipCore = core()) {
		for (const auto &account : sipCore->getAccountList()) {
			auto identity = identityOf(account);
			if (!identity || !identity->weakEqual(address)) continue;
			if (!identity->getDisplayName().empty())
				return StringConversion::cppStringToQString(identity->getDisplayName());
			// The matching account has no display name; the search ends there and the user part is
			// used.
			break;
		}
	}
	if (!address->getUsername().empty()) return StringConversion::cppStringToQString(address->getUsername());
	return StringConversion::cppStringToQString(address->asStringUriOnly());
}

QString ToolModel::getDisplayName(const QString &address) {
	Thread::checkSipThread(QStringLiteral("ToolModel : %1").arg(Q_FUNC_INFO));
	const QString name = getDisplayNameOfAddress(interpretUrl(address));
	// A text that cannot be interpreted has no name and comes back as it was given.
	return name.isEmpty() ? address : name;
}

QVariantMap ToolModel::audioDeviceToMap(const std::shared_ptr<vantrope::AudioDevice> &device) {
	if (!device)
		return {{"id", QString()},
		        {"display_name", QCoreApplication::translate("ToolModel", "unknown_audio_device_name")}};
	// The driver comes first, as in "ALSA: Headset", which tells apart one device offered by two
	// drivers.
	return {{"id", StringConversion::cppStringToQString(device->getId())},
	        {"display_name", StringConversion::cppStringToQString(device->getDriverName()) + ": " +
	                             StringConversion::cppStringToQString(device->getDeviceName())}};
}

std::shared_ptr<vantrope::AudioDevice> ToolModel::findAudioDevice(const QString &id, int capability) {
	const std::string wanted = StringConversion::qStringToCppString(id);
	auto core = CoreModel::getInstance()->getCore();
	// Identifier and capability have to match on the same entry; one with the right identifier but
	// without the capability is passed over and the search goes on.
	for (const auto &device : core->getExtendedAudioDevices())
		if (device->hasCapability(static_cast<vantrope::AudioDevice::Capabilities>(capability)) &&
		    device->getId() == wanted)
			return device;
	return nullptr;
}
