// The core's contact lists in its store: a row per list, a row per contact holding its vCard.
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/Vcard.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/Store.h"

namespace vantrope {

void Core::loadFriendLists() {
	// Without a store the flag stays unset, so an early call does not use up the single load.
	if (mFriendListsLoaded || !mStore) return;
	mFriendListsLoaded = true;
	// Contacts are read in a second pass and find their list here by its row id; `loaded` keeps
	// the order of the rows.
	std::map<int64_t, std::shared_ptr<FriendList>> byId;
	std::list<std::shared_ptr<FriendList>> loaded;
	for (const auto &row : mStore->friendLists()) {
		auto list = std::make_shared<FriendList>();
		list->mDisplayName = row.displayName;
		list->mUri = row.uri;
		list->mType = static_cast<FriendList::Type>(row.type);
		list->mSubscriptionsEnabled = row.subscriptions;
		list->mStoreId = row.id;
		list->mCore = weak_from_this();
		byId[row.id] = list;
		loaded.push_back(list);
	}
	for (const auto &row : mStore->friends()) {
		const auto list = byId.find(row.list);
		// A contact whose list was not among the rows read is passed over.
		if (list == byId.end()) continue;
		std::string why;
		auto card = Vcard::parse(row.vcard, &why);
		if (!card) {
			internal::logWarning("Friend list " + list->second->mDisplayName + ": a stored contact is unreadable (" +
			                     why + "), left in the store");
			continue;
		}
		auto contact = std::make_shared<Friend>();
		contact->mVcard = std::move(card);
		// Fills the addresses from the card, so the card has to be in place first.
		contact->readCard();
		contact->mStarred = row.starred;
		contact->mRefKey = row.refKey;
		contact->mNativeUri = row.nativeUri;
		contact->mHref = row.href;
		contact->mEtag = row.etag;
		// With its row's id set, a later save updates that row instead of inserting a second one.
		contact->mStoreId = row.id;
		contact->mList = list->second;
		list->second->mFriends.push_back(std::move(contact));
		// The contact went into mFriends directly, so the address indexes have to be marked as out
		// of date here.
		FriendList::addressesChanged();
	}
	// Lists the application added before the start are stored now, after those read.
	const auto addedBefore = mFriendLists;
	// The copy above has to be taken before this insertion mixes the two groups: the loop after it
	// must store only the lists added by the application.
	mFriendLists.insert(mFriendLists.begin(), loaded.begin(), loaded.end());
	for (const auto &list : addedBefore)
		storeFriendList(list);
	for (const auto &list : loaded) {
		// The notices are posted only after every list and contact is in place, and each task
		// keeps its list alive.
		post([this, list] {
			notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
				listener.onFriendListCreated(self, list);
			});
		});
	}
}

void Core::storeFriendList(const std::shared_ptr<FriendList> &list) {
	// A list with a store id already has its row, so a second call does nothing.
	if (!mStore || !list->mStorageEnabled || list->mStoreId || list->mCore.lock().get() != this) return;
	const bool stored = inFriendStore([&] {
		// The id must be set before the contacts are saved: for a list without one, saveFriend
		// writes nothing and still returns true.
		list->mStoreId = mStore->insertFriendList(
		    {0, list->mDisplayName, list->mUri, static_cast<int>(list->mType), list->mSubscriptionsEnabled});
		if (!list->mStoreId) return false;
		for (const auto &contact : list->mFriends)
			if (!saveFriend(*list, *contact)) return false;
		return true;
	});
	if (stored) return;
	internal::logError("Friend list " + list->mDisplayName + ": cannot be stored");
	// Ids handed out during the failed transaction are forgotten, so that a later call starts
	// afresh instead of taking the list for stored.
	list->mStoreId = 0;
	for (const auto &contact : list->mFriends)
		contact->mStoreId = 0;
}

void Core::unstoreFriendList(FriendList &list) {
	if (!mStore || !list.mStoreId) return;
	// Its contacts go with it (ON DELETE CASCADE).
	mStore->deleteFriendList(list.mStoreId);
	list.mStoreId = 0;
	for (const auto &contact : list.mFriends)
		contact->mStoreId = 0;
}

void Core::saveFriendListRow(const FriendList &list) {
	if (!mStore || !list.mStoreId) return;
	mStore->updateFriendList(
	    {list.mStoreId, list.mDisplayName, list.mUri, static_cast<int>(list.mType), list.mSubscriptionsEnabled});
}

bool Core::saveFriend(const FriendList &list, Friend &contact) {
	// A list that is not stored has nothing to write, which counts as success and not as a
	// failure.
	if (!mStore || !list.mStoreId) return true;
	const internal::Store::FriendRecord row{contact.mStoreId, list.mStoreId,       contact.mVcard->asVcard4String(),
	                                        contact.mStarred, contact.mRefKey,     contact.mNativeUri,
	                                        contact.mHref,    contact.mEtag};
	// The id decides between updating and inserting; an insertion that yields 0 has failed and
	// leaves the contact marked as not stored.
	if (contact.mStoreId) return mStore->updateFriend(row);
	contact.mStoreId = mStore->insertFriend(row);
	return contact.mStoreId != 0;
}

bool Core::deleteStoredFriend(Friend &contact) {
	if (!mStore || !contact.mStoreId) return true;
	const bool deleted = mStore->deleteFriend(contact.mStoreId);
	contact.mStoreId = 0;
	return deleted;
}

bool Core::inFriendStore(const std::function<bool()> &work) {
	// Without a store the work is not run at all and the result is false.
	return mStore && mStore->transaction(work);
}

} // namespace vantrope
