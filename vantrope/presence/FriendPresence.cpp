/*
 * Keeps a presence subscription for each followed contact and passes parsed NOTIFY documents to
 * the contact and the core's listeners. refresh() ends what may not stay, then offers the contacts
 * of all lists to subscribe(). mSubscriptions maps a key to a weak contact, while the contact
 * carries its key and target through FriendAccess. subscribe() and unsubscribe() change both sides
 * together, and onNotify() ignores a key that is no longer in the map.
 */
#include "vantrope/presence/FriendPresence.h"

#include "vantrope/Account.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/Presence.h"
#include "vantrope/friend/ContactService.h"
#include "vantrope/internal/AccountRegistry.h"
#include "vantrope/internal/FriendAccess.h"
#include "vantrope/internal/FriendListAccess.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipServices.h"

namespace vantrope::internal {

namespace {
constexpr uint32_t kPresenceExpires = 600;

// Copies of directory contacts are many and fleeting: their presence is not followed.
bool followsPresence(const FriendList &list) {
	return list.subscriptionsEnabled() && list.getType() != FriendList::Type::ApplicationCache;
}
} // namespace

FriendPresence::FriendPresence(Core &core, ContactService &contacts, AccountRegistry &accounts) :
    mCore(core), mContacts(contacts), mAccounts(accounts), mSubscriber(core, &SipServices::presenceSubscriptions) {}

bool FriendPresence::allowed() const {
	const auto account = mAccounts.defaultAccount();
	// A registration being refreshed keeps the subscriptions it had.
	const auto state = account ? account->getState() : RegistrationState::None;
	return mCore.getGlobalState() == GlobalState::On &&
	       (state == RegistrationState::Ok || state == RegistrationState::Refreshing) &&
	       mCore.isFriendListSubscriptionEnabled();
}

void FriendPresence::refresh(bool anew) {
	const bool keepAny = allowed() && !anew;
	for (auto entry = mSubscriptions.begin(); entry != mSubscriptions.end();) {
		const auto contact = entry->second.lock();
		const auto list = contact ? contact->getFriendList() : nullptr;
		const bool keep = keepAny && list && FriendListAccess::core(*list).get() == &mCore && followsPresence(*list);
		// unsubscribe() erases the current entry, so the iterator must already stand on the next
		// one.
		++entry;
		if (contact && !keep) unsubscribe(*contact);
	}
	// The old subscriptions have ended; the second call runs with `anew` false and so gets as far
	// as subscribing.
	if (anew) return refresh();
	if (!keepAny) return;
	for (const auto &list : mContacts.lists())
		for (const auto &contact : list->getFriends())
			subscribe(*list, contact);
}

void FriendPresence::subscribe(const FriendList &list, const std::shared_ptr<Friend> &contact) {
	const auto address = contact->getAddress();
	const std::string target = address ? address->asStringUriOnly() : std::string();
	// The same address keeps its subscription, which lets refresh() offer every contact without
	// restarting any.
	if (FriendAccess::presenceKey(*contact) && FriendAccess::presenceTarget(*contact) == target) return;
	unsubscribe(*contact);
	if (target.empty() || !followsPresence(list) || !allowed()) return;
	// Counting up gives a changed address another key, say 2 after 1, so a late NOTIFY for 1 is
	// dropped. Keys start at 1 because 0 stands for no subscription.
	const int key = mNextSubscription++;
	FriendAccess::followPresence(*contact, key, target);
	mSubscriptions[key] = contact;
	const auto route = mAccounts.routeFor(mAccounts.defaultAccount(), target);
	mSubscriber.subscribe(key, route, kPresenceExpires, [this, key](const std::string &body) { onNotify(key, body); });
}

void FriendPresence::unsubscribe(Friend &contact) {
	const int key = FriendAccess::unfollowPresence(contact);
	if (!key) return;
	mSubscriptions.erase(key);
	mSubscriber.unsubscribe(key);
}

void FriendPresence::onNotify(int key, const std::string &body) {
	const auto found = mSubscriptions.find(key);
	const auto contact = found == mSubscriptions.end() ? nullptr : found->second.lock();
	// Ended meanwhile.
	if (!contact) return;
	// A copy, because code called further down may end the subscription while the core's listeners
	// still need the address.
	const std::string target = FriendAccess::presenceTarget(*contact);
	auto model = PresenceModel::fromPidf(body);
	// The contact keeps the presence it had.
	if (!model) {
		logWarning("Presence: a NOTIFY for " + target + " holds no PIDF document");
		return;
	}
	FriendAccess::receivePresence(contact, model);
	std::shared_ptr<const PresenceModel> shared = model;
	mCore.notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
		listener.onNotifyPresenceReceived(self, contact);
		listener.onNotifyPresenceReceivedForUriOrTel(self, contact, target, shared);
	});
}

} // namespace vantrope::internal
