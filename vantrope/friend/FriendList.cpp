/*
 * Holds the contacts of one list and carries each change on to the store, to the CardDAV server
 * and to presence, all reached through the core. Without a core, changes stay in memory. Contacts
 * report their own edits through onFriendChanged(), which takes the same path as adding one:
 * store, server if the list is CardDAV, then subscription. Lookup by address uses an index that is
 * rebuilt on demand when a generation counter has moved on.
 */
#include "vantrope/FriendList.h"

#include <algorithm>
#include <cctype>

#include "vantrope/Address.h"
#include "vantrope/Core.h"
#include "vantrope/Friend.h"
#include "vantrope/friend/CardDavBook.h"
#include "vantrope/friend/ContactService.h"
#include "vantrope/friend/FriendListStore.h"
#include "vantrope/internal/FriendAccess.h"
#include "vantrope/internal/Log.h"
#include "vantrope/presence/FriendPresence.h"

namespace vantrope {

FriendList::FriendList() = default;

// Defined here, where CardDavBook is a complete type, as deleting mBook requires.
FriendList::~FriendList() = default;

void FriendList::setDisplayName(const std::string &name) {
	mDisplayName = name;
	saveRow();
}

void FriendList::setUri(const std::string &uri) {
	if (uri == mUri) return;
	mUri = uri;
	// Another server: what was learned of the old one no longer holds.
	mBook.reset();
	saveRow();
}

void FriendList::setType(Type type) {
	mType = type;
	// Only a CardDAV list has use for the book; dropping it also drops the steps still queued in
	// it.
	if (type != Type::CardDAV) mBook.reset();
	saveRow();
	if (const auto owner = core()) owner->contacts().presence().refresh();
}

int FriendList::addFriend(const std::shared_ptr<Friend> &contact) {
	// A contact is in one list at a time: null, or a contact already in a list, even this one,
	// gives -1.
	if (!contact || contact->getFriendList()) return -1;
	// The contact joins first, so it already belongs to the list when it is saved, pushed and
	// subscribed.
	adopt(contact);
	if (const auto owner = core()) {
		owner->contacts().storage().saveFriend(*this, *contact);
		if (mType == Type::CardDAV) book()->push(contact);
		owner->contacts().presence().subscribe(*this, contact);
	}
	return 0;
}

int FriendList::removeFriend(const std::shared_ptr<Friend> &contact) {
	if (!contact || contact->getFriendList().get() != this) return -1;
	drop(contact);
	if (const auto owner = core()) {
		owner->contacts().presence().unsubscribe(*contact);
		owner->contacts().storage().deleteFriend(*contact);
		// This refers to the contact's own href, so keptAt(), which resets it, has to come after
		// the erasure. An empty href means there is no known card on the server to erase.
		const auto &href = internal::FriendAccess::href(*contact);
		if (mType == Type::CardDAV && !href.empty()) book()->erase(href, internal::FriendAccess::etag(*contact));
	}
	// The contact may join another list, where it is a new card.
	internal::FriendAccess::keptAt(*contact, {}, {});
	return 0;
}

void FriendList::onFriendChanged(const std::shared_ptr<Friend> &contact) {
	const auto owner = core();
	if (!owner) return;
	owner->contacts().storage().saveFriend(*this, *contact);
	if (mType == Type::CardDAV) book()->push(contact);
	// Its address may have changed.
	owner->contacts().presence().subscribe(*this, contact);
}

namespace {
// Addresses that can be weakly equal share this key: the port is checked on the candidates.
std::string indexKey(const Address &address) {
	std::string domain = address.getDomain();
	std::transform(domain.begin(), domain.end(), domain.begin(), [](unsigned char c) { return char(std::tolower(c)); });
	return address.getUsername() + '@' + domain;
}
} // namespace

std::shared_ptr<Friend> FriendList::findFriendByAddress(const std::shared_ptr<const Address> &address) const {
	if (!address) return nullptr;
	const uint64_t generation = sAddressGeneration.load(std::memory_order_relaxed);
	// An address change in any contact moves the counter on, whichever list the contact is in. The
	// index is rebuilt only at the next lookup, so many changes in a row cost one rebuild.
	if (mIndexGeneration != generation) {
		// The index holds plain pointers to contacts. They stay valid because adopt() and drop()
		// both move the counter on, which forces this rebuild before the pointers are used again.
		mAddressIndex.clear();
		for (const auto &contact : mFriends)
			for (const auto &own : internal::FriendAccess::addresses(*contact)) {
				auto &candidates = mAddressIndex[indexKey(*own)];
				// A contact's addresses are visited one after another, so comparing with the last
				// candidate is enough to list it once per key, for instance when two of its
				// addresses differ only in the port.
				if (candidates.empty() || candidates.back() != contact.get()) candidates.push_back(contact.get());
			}
		mIndexGeneration = generation;
	}
	const auto found = mAddressIndex.find(indexKey(*address));
	if (found == mAddressIndex.end()) return nullptr;
	// Candidates stand in list order, so of two contacts with the same address the earlier one is
	// returned.
	for (Friend *candidate : found->second)
		if (candidate->hasAddress(address)) return candidate->shared_from_this();
	return nullptr;
}

std::shared_ptr<Friend> FriendList::findFriendByPhoneNumber(const std::string &number) const {
	if (number.empty()) return nullptr;
	for (const auto &contact : mFriends)
		if (contact->hasPhoneNumber(number)) return contact;
	return nullptr;
}

std::shared_ptr<Friend> FriendList::findFriendByRefKey(const std::string &key) const {
	// Without this check an empty key would match the first contact that has no key set.
	if (key.empty()) return nullptr;
	for (const auto &contact : mFriends)
		if (contact->getRefKey() == key) return contact;
	return nullptr;
}

void FriendList::enableDatabaseStorage(bool enable) {
	if (enable == mStorageEnabled) return;
	mStorageEnabled = enable;
	const auto owner = core();
	if (!owner) return;
	// Turning storage on writes the list as it is now; turning it off removes it from the store,
	// while the contacts stay in memory.
	if (enable)
		owner->contacts().storage().storeList(shared_from_this());
	else
		owner->contacts().storage().unstoreList(*this);
}

void FriendList::enableSubscriptions(bool enable) {
	if (enable == mSubscriptionsEnabled) return;
	mSubscriptionsEnabled = enable;
	saveRow();
	updateSubscriptions();
}

void FriendList::updateSubscriptions() {
	if (const auto owner = core()) owner->contacts().presence().refresh();
}

void FriendList::synchronizeFriendsFromServer() {
	if (mType != Type::CardDAV) {
		notifySyncStatus(SyncStatus::Failure, "not a CardDAV address book");
		return;
	}
	// Only logged, because notifySyncStatus() needs the core to reach the listeners.
	if (!core()) {
		internal::logWarning("Friend list " + mDisplayName + ": cannot synchronise outside a core");
		return;
	}
	book()->synchronize();
}

void FriendList::saveRow() {
	if (const auto owner = core()) owner->contacts().storage().saveListRow(*this);
}

// Made when first needed, and again after setUri() or setType() has dropped it. Callers check that
// the list has a core before they come here.
internal::CardDavBook *FriendList::book() {
	if (!mBook) mBook = std::make_unique<internal::CardDavBook>(core(), *this);
	return mBook.get();
}

void FriendList::notifySyncStatus(SyncStatus status, const std::string &message) {
	const auto owner = core();
	if (!owner) return;
	// The task holds the list weakly: a waiting notice does not keep it alive, and is dropped if
	// the list is gone.
	owner->tell([weak = weak_from_this(), status, message] {
		const auto self = weak.lock();
		if (!self) return;
		self->mListeners.notify(
		    [&](FriendListListener &listener) { listener.onSyncStatusChanged(self, status, message); });
	});
}

// Fields are set directly, not through the setters, which would write the row back. The contacts
// are not part of the row and have to be added separately.
std::shared_ptr<FriendList> FriendList::restored(const internal::Store::FriendListRecord &row,
                                                 std::weak_ptr<Core> core) {
	auto list = std::make_shared<FriendList>();
	list->mDisplayName = row.displayName;
	list->mUri = row.uri;
	list->mType = static_cast<Type>(row.type);
	list->mSubscriptionsEnabled = row.subscriptions;
	list->mStoreId = row.id;
	list->mCore = std::move(core);
	return list;
}

void FriendList::adopt(std::shared_ptr<Friend> contact) {
	// The contact gets only a weak pointer to the list, while the list owns the contact, so the
	// two do not keep each other alive.
	internal::FriendAccess::joinList(*contact, weak_from_this());
	mFriends.push_back(std::move(contact));
	addressesChanged();
}

void FriendList::drop(const std::shared_ptr<Friend> &contact) {
	mFriends.remove(contact);
	addressesChanged();
	internal::FriendAccess::leaveList(*contact);
}

internal::Store::FriendListRecord FriendList::record() const {
	return {mStoreId, mDisplayName, mUri, static_cast<int>(mType), mSubscriptionsEnabled};
}

// With the ids back at 0, the list and its contacts count as never stored, and a later save
// inserts them as new rows.
void FriendList::forgetStored() {
	mStoreId = 0;
	for (const auto &contact : mFriends)
		internal::FriendAccess::stored(*contact, 0);
}

void FriendList::leaveCore() {
	// The book was made for this core, so it goes too; a new one is made if the list joins a core
	// again.
	mBook.reset();
	mCore.reset();
}

void FriendList::tellPresence(const std::list<std::shared_ptr<Friend>> &contacts) {
	const auto self = shared_from_this();
	mListeners.notify([&](FriendListListener &listener) { listener.onPresenceReceived(self, contacts); });
}

void FriendList::tellContacts(const std::list<std::shared_ptr<Friend>> &created,
                              const std::list<std::shared_ptr<Friend>> &updated,
                              const std::list<std::shared_ptr<Friend>> &removed) {
	const auto self = shared_from_this();
	// Each listener is given the created, then the updated, then the removed contacts; `self`
	// keeps the list alive while they run.
	mListeners.notify([&](FriendListListener &listener) {
		for (const auto &contact : created)
			listener.onContactCreated(self, contact);
		for (const auto &contact : updated)
			listener.onContactUpdated(self, contact);
		for (const auto &contact : removed)
			listener.onContactDeleted(self, contact);
	});
}

} // namespace vantrope
