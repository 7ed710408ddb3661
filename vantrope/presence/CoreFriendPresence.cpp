// The presence of contacts (RFC 3856): while the default account is registered,
// each contact of a list that follows presence is subscribed to at its default
// address, and each NOTIFY's PIDF document becomes the contact's presence.
#include "vantrope/Account.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/Presence.h"
#include "vantrope/internal/CoreEventRelay.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipServices.h"

namespace vantrope {

namespace {
constexpr uint32_t kPresenceExpires = 600;

// Copies of directory contacts are many and fleeting: their presence is not followed.
bool followsPresence(const FriendList &list) {
	return list.subscriptionsEnabled() && list.getType() != FriendList::Type::ApplicationCache;
}
} // namespace

bool Core::friendSubscriptionsAllowed() const {
	const auto account = getDefaultAccount();
	// A registration being refreshed keeps the subscriptions it had.
	const auto state = account ? account->getState() : RegistrationState::None;
	return mState == GlobalState::On && (state == RegistrationState::Ok || state == RegistrationState::Refreshing) &&
	       isFriendListSubscriptionEnabled();
}

// Works in two passes. The first ends the subscriptions that no longer qualify; the second offers
// every contact of every list to subscribeFriendPresence(), which passes over those already
// followed at the same address. With `anew` the first pass keeps none, and the method calls itself
// once without the flag to start them again.
void Core::refreshFriendSubscriptions(bool anew) {
	const bool allowed = friendSubscriptionsAllowed() && !anew;
	for (auto entry = mFriendSubscriptions.begin(); entry != mFriendSubscriptions.end();) {
		const auto contact = entry->second.lock();
		const auto list = contact ? contact->getFriendList() : nullptr;
		const bool keep = allowed && list && list->core().get() == this && followsPresence(*list);
		// Unsubscribing erases this entry from the map, so the iterator has to move on first;
		// erasing from a std::map leaves the others valid.
		++entry;
		if (contact && !keep) unsubscribeFriendPresence(*contact);
	}
	if (anew) return refreshFriendSubscriptions();
	if (!allowed) return;
	for (const auto &list : mFriendLists)
		for (const auto &contact : list->mFriends)
			subscribeFriendPresence(*list, contact);
}

void Core::subscribeFriendPresence(const FriendList &list, const std::shared_ptr<Friend> &contact) {
	const auto address = contact->getAddress();
	const std::string target = address ? address->asStringUriOnly() : std::string();
	// Nothing changed for this contact, so its running subscription stays. A new or removed
	// address goes on to end the old one.
	if (contact->mPresenceKey && contact->mPresenceTarget == target) return;
	unsubscribeFriendPresence(*contact);
	if (target.empty() || !followsPresence(list) || !friendSubscriptionsAllowed()) return;
	// A new address gets a new key, so a NOTIFY still on its way for the old one finds no entry in
	// onFriendPresenceNotify().
	const int key = mNextFriendSubscription++;
	contact->mPresenceKey = key;
	contact->mPresenceTarget = target;
	mFriendSubscriptions[key] = contact;
	const auto route = routeFor(getDefaultAccount(), target);
	internal::CoreEventRelay relay(weak_from_this(), mEvents);
	// The task holds copies of the key, route and relay and touches no contact. Each NOTIFY body
	// comes back through the relay as a call on the Core.
	runInNetwork([key, route, relay](internal::SipServices &services) {
		services.presenceSubscriptions().subscribe(key, route, kPresenceExpires, [key, relay](const std::string &body) {
			relay.post([key, body](Core &core) { core.onFriendPresenceNotify(key, body); });
		});
	});
}

void Core::unsubscribeFriendPresence(Friend &contact) {
	if (!contact.mPresenceKey) return;
	const int key = contact.mPresenceKey;
	// A key of 0 means not subscribed, so a second call returns at once.
	contact.mPresenceKey = 0;
	contact.mPresenceTarget.clear();
	mFriendSubscriptions.erase(key);
	runInNetwork([key](internal::SipServices &services) { services.presenceSubscriptions().unsubscribe(key); });
}

// Finds the contact by key, stores the parsed presence, then tells the contact's listeners, its
// list's and the core's, in that order. A body that cannot be parsed leaves the former presence in
// place.
void Core::onFriendPresenceNotify(int key, const std::string &body) {
	const auto found = mFriendSubscriptions.find(key);
	const auto contact = found == mFriendSubscriptions.end() ? nullptr : found->second.lock();
	// Ended meanwhile.
	if (!contact) return;
	auto model = PresenceModel::fromPidf(body);
	if (!model) {
		internal::logWarning("Presence: a NOTIFY for " + contact->mPresenceTarget + " holds no PIDF document");
		return;
	}
	contact->mPresence = model;
	// Copied before any listener runs: one that changes the address or ends the subscription would
	// alter mPresenceTarget, while the core's listeners still need the address this NOTIFY was
	// for.
	const std::string target = contact->mPresenceTarget;
	contact->mListeners.notify([&](FriendListener &listener) { listener.onPresenceReceived(contact); });
	if (const auto list = contact->getFriendList()) {
		const std::list<std::shared_ptr<Friend>> contacts{contact};
		list->mListeners.notify([&](FriendListListener &listener) { listener.onPresenceReceived(list, contacts); });
	}
	std::shared_ptr<const PresenceModel> shared = model;
	notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
		listener.onNotifyPresenceReceived(self, contact);
		listener.onNotifyPresenceReceivedForUriOrTel(self, contact, target, shared);
	});
}

} // namespace vantrope
