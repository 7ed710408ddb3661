/*
 * Answers the questions QML asks about a SIP address, such as its name, avatar, contact, security
 * level and whether it is local. Most methods give lookUp a name, a placeholder value and a
 * function that asks ToolModel or the core, whose result becomes the object's value. Those
 * functions capture copies, because they run after the method has returned. The avatar, contact
 * and account look-ups also tie their object to CoreModel signals, so that it asks again when the
 * data changes. openContactAtAddress returns nothing and opens a page instead.
 */
#include "tool/AddressLookups.h"

#include "base/ProgramState.h"
#include "base/StringConversion.h"
#include "base/thread/RequestInThread.h"
#include "base/thread/VariantObject.h"
#include "core/WindowAccess.h"
#include "core/account/AccountCore.h"
#include "core/account/AccountGui.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/friend/FriendCore.h"
#include "core/friend/FriendGui.h"
#include "model/chat/ChatModel.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsLookUp.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"
#include "vantrope/Friend.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <algorithm>

namespace {
using utilslookup::lookUp;

// Null when the CoreModel or its core is absent, so callers test the result before using it.
std::shared_ptr<vantrope::Core> sipCore() {
	auto coreModel = CoreModel::getInstance();
	return coreModel ? coreModel->getCore() : nullptr;
}

// A core that exists but is still starting or shutting down counts as off here.
bool coreIsOn(const std::shared_ptr<vantrope::Core> &core) {
	return core && core->getGlobalState() == vantrope::GlobalState::On;
}

// The local contact of the address, when the core is On and the application's contact list exists.
std::shared_ptr<vantrope::Friend> localContact(const QString &address, bool &available) {
	// `available` tells "could not look" from "looked and found nobody", since both return null.
	auto core = sipCore();
	available = coreIsOn(core) && ToolModel::getAppFriendList();
	if (!available) return nullptr;
	// Text that cannot be interpreted also returns null, but with `available` left true: callers
	// see it as an address without a contact.
	auto interpreted = ToolModel::interpretUrl(address);
	return interpreted ? core->findFriend(interpreted) : nullptr;
}

// Asks again when a contact whose main address is this one is created, saved or removed.
void refreshOnContactOf(VariantObject *object, const QString &address) {
	auto coreModel = CoreModel::getInstance();
	if (!coreModel) return;
	// A contact without a main address matches nothing, nor does any contact when the address text
	// cannot be interpreted.
	auto matches = [address](const std::shared_ptr<vantrope::Friend> &contact) {
		auto main = contact ? contact->getAddress() : nullptr;
		auto interpreted = main ? ToolModel::interpretUrl(address) : nullptr;
		return interpreted && main->weakEqual(interpreted);
	};
	// A new list's contacts are compared in one go, the address interpreted once for them all.
	object->refreshOn(coreModel.get(), &CoreModel::friendsCreated,
	                  [address](const std::list<std::shared_ptr<vantrope::Friend>> &contacts) {
		                  auto interpreted = contacts.empty() ? nullptr : ToolModel::interpretUrl(address);
		                  return interpreted && std::any_of(contacts.begin(), contacts.end(), [&](const auto &contact) {
			                         auto main = contact ? contact->getAddress() : nullptr;
			                         return main && main->weakEqual(interpreted);
		                         });
	                  });
	object->refreshOn(coreModel.get(), &CoreModel::friendCreated,
	                  [matches](const std::shared_ptr<vantrope::Friend> &contact) {
		                  // Contacts announced in a batch are left to the friendsCreated handler
		                  // above; otherwise the same contact could trigger a second request.
		                  return !CoreModel::getInstance()->isAnnouncedInBatch(contact) && matches(contact);
	                  });
	object->refreshOn(coreModel.get(), &CoreModel::friendRemoved, matches);
	object->refreshOn(coreModel.get(), &CoreModel::friendUpdated, matches);
}
} // namespace

VariantObject *AddressLookups::getDisplayName(const QString &address) {
	// Until the answer: the user part of the text.
	QStringList parts = address.split(':');
	if (parts.first() == "sip") parts.removeFirst();
	// Only the bare text "sip" gets here with an empty list; calling first() on it below would be
	// invalid. An empty text still splits into one empty part.
	if (parts.isEmpty()) return nullptr;
	const QString placeholder = parts.first().split('@').first();
	return lookUp("getDisplayName", placeholder, [address]() { return ToolModel::getDisplayName(address); });
}

VariantObject *AddressLookups::findLocalAccountByAddress(const QString &address) {
	return lookUp("findLocalAccountByAddress", QVariant(), [address]() {
		auto account = ToolModel::findAccountForAddressText(address);
		// The handle is built inside the request, around a core made from the account found. No
		// account gives an invalid QVariant, the same as the placeholder.
		return account ? QVariant::fromValue(new AccountGui(AccountCore::create(account))) : QVariant();
	});
}

// The value is invalid, not false, until the first answer, so a view can tell "not known yet" from
// "no account".
VariantObject *AddressLookups::haveAccount() {
	return lookUp(
	    "haveAccount", QVariant(),
	    []() {
		    // No core answers false, just as an empty account list does.
		    auto core = sipCore();
		    return core && !core->getAccountList().empty();
	    },
	    [](VariantObject *object) {
		    if (auto coreModel = CoreModel::getInstance()) {
			    object->refreshOn(coreModel.get(), &CoreModel::accountAdded);
			    object->refreshOn(coreModel.get(), &CoreModel::accountRemoved);
		    }
	    });
}

VariantObject *AddressLookups::interpretUrl(const QString &uri) {
	auto state = ProgramState::getInstance();
	// Tested here because the '@' branch below builds its object without going through lookUp.
	if (!state || !state->getCoreStarted()) return nullptr;
	if (uri.contains('@')) {
		// Already an address: completed here, nothing to ask.
		auto *object = new VariantObject("interpretUrl", uri);
		if (!uri.startsWith("sip:")) object->setDefaultValue("sip:" + uri);
		return object;
	}
	return lookUp("interpretUrl", uri, [uri]() {
		auto address = ToolModel::interpretUrl(uri);
		// A text that cannot be interpreted comes back unchanged, so the view still has something
		// to show.
		return address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : uri;
	});
}

VariantObject *AddressLookups::findAvatarByAddress(const QString &address) {
	return lookUp(
	    "findAvatarByAddress", QString(),
	    [address]() {
		    bool available = false;
		    auto contact = localContact(address, available);
		    // An invalid value means that no search was possible; an empty string means that the
		    // search found no contact.
		    if (!available) return QVariant();
		    return QVariant(contact ? StringConversion::cppStringToQString(contact->getPhoto()) : QString());
	    },
	    [address](VariantObject *object) { refreshOnContactOf(object, address); });
}

VariantObject *AddressLookups::findFriendByAddress(const QString &address) {
	return lookUp(
	    "findFriendByAddress", QVariant(),
	    [address]() {
		    // Less strict than localContact: the core must be On, but the application's contact
		    // list is not required.
		    if (!coreIsOn(sipCore())) return QVariant();
		    auto contact = ToolModel::findFriendByAddressText(address);
		    if (!contact) return QVariant();
		    // Held for the view before it moves: from then on it is the GUI thread's alone.
		    auto record = FriendCore::create(contact, true, 0, [](FriendCore &made) { made.holdForView(); });
		    return QVariant::fromValue(new FriendGui(std::move(record)));
	    },
	    [address](VariantObject *object) { refreshOnContactOf(object, address); });
}

VariantObject *AddressLookups::getFriendAddressSecurityLevel(const QString &address) {
	return lookUp("getFriendAddressSecurityLevel", QVariant(), [address]() {
		bool available = false;
		auto contact = localContact(address, available);
		// localContact returns only the contact, so the address is interpreted again for the
		// per-address query. Without a contact this stays null, and the single test below covers
		// both cases.
		auto interpreted = contact ? ToolModel::interpretUrl(address) : nullptr;
		if (!interpreted) return QVariant();
		return QVariant::fromValue(
		    VantropeEnums::securityLevelFromSip(contact->getSecurityLevelForAddress(interpreted)));
	});
}

// The level of the contact as a whole, where getFriendAddressSecurityLevel asks about one of its
// addresses.
VariantObject *AddressLookups::getFriendSecurityLevel(const QString &address) {
	return lookUp("getFriendSecurityLevel", QVariant(), [address]() {
		bool available = false;
		auto contact = localContact(address, available);
		if (!contact) return QVariant();
		return QVariant::fromValue(VantropeEnums::securityLevelFromSip(contact->getSecurityLevel()));
	});
}

// False until the answer comes, as in isLocal: a view first treats the address as somebody else's.
VariantObject *AddressLookups::isMe(const QString &address) {
	return lookUp("isMe", false, [address]() { return ToolModel::isLocal(address); });
}

VariantObject *AddressLookups::isLocal(const QString &address) {
	return lookUp("isLocal", false, [address]() { return ToolModel::isLocalAddressText(address); });
}

void AddressLookups::openContactAtAddress(const QString &address) {
	// Whether a contact has the address is the SIP thread's to say; the page opens here.
	requestInThread(
	    CoreModel::getInstance().get(), QCoreApplication::instance(),
	    [address]() { return ToolModel::findFriendByAddressText(address) != nullptr; },
	    [address](QObject *, bool known) {
		    // Fetched when the answer arrives, not when the request is made: if there is no main
		    // window by then, nothing opens.
		    QQuickWindow *window = WindowAccess::getMainWindow();
		    if (!window) return;
		    if (known)
			    QMetaObject::invokeMethod(window, "displayContactPage", Q_ARG(QVariant, address));
		    else
			    QMetaObject::invokeMethod(window, "displayCreateContactPage", Q_ARG(QVariant, QString()),
			                              Q_ARG(QVariant, address));
	    });
}

VariantObject *AddressLookups::encodeTextToQmlRichFormat(const QString &text, const QString &textPartToBold,
                                                         const QVariantMap &options, ChatGui *chat) {
	// The room's participants can be mentioned: its model is read here, its room in the SIP thread.
	const auto chatModel = chat && chat->getCore() ? chat->getCore()->getModel() : nullptr;
	// The shared pointer to the model is captured instead of the `chat` handle, which QML may have
	// collected by the time this runs. Without a chat, a null room is passed on.
	return lookUp("encodeTextToQmlRichFormat", QVariant(), [text, textPartToBold, options, chatModel]() {
		return ToolModel::encodeTextToRichFormat(text, textPartToBold, options,
		                                         chatModel ? chatModel->getMonitor() : nullptr);
	});
}
