#pragma once

#include <list>
#include <memory>
#include <string>

#include "vantrope/Friend.h"

namespace vantrope::internal {

// What the library's contact services ask of a contact; the contact does each itself.
struct FriendAccess {
	// A contact read back from the store, with its card.
	static std::shared_ptr<Friend> restored(const Store::FriendRecord &row, std::shared_ptr<Vcard> card) {
		return Friend::restored(row, std::move(card));
	}
	// Its row in the store, in the list kept under `list`.
	static Store::FriendRecord record(const Friend &contact, int64_t list) { return contact.record(list); }
	static int64_t storeId(const Friend &contact) { return contact.mStoreId; }
	static void stored(Friend &contact, int64_t id) { contact.stored(id); }

	// What a search compares, made once per change of the contact.
	static const Friend::SearchText &searchText(const Friend &contact) { return contact.searchText(); }
	// Its addresses, without a copy.
	static const std::list<std::shared_ptr<const Address>> &addresses(const Friend &contact) {
		return contact.mAddresses;
	}
	// Set by the list that takes it in or lets it go.
	static void joinList(Friend &contact, std::weak_ptr<FriendList> list) { contact.mList = std::move(list); }
	static void leaveList(Friend &contact) { contact.mList.reset(); }

	// Where its CardDAV server keeps it and the version of the card read there; empty off a server.
	static const std::string &href(const Friend &contact) { return contact.mHref; }
	static const std::string &etag(const Friend &contact) { return contact.mEtag; }
	static void keptAt(Friend &contact, std::string href, std::string etag) {
		contact.mHref = std::move(href);
		contact.mEtag = std::move(etag);
	}
	// The card its server holds, in place of its own: its fields are read from it by readCard.
	static void setCard(Friend &contact, std::shared_ptr<Vcard> card) { contact.mVcard = std::move(card); }
	static void readCard(Friend &contact) { contact.readCard(); }

	// Its presence subscription: the key in the network thread (0: none) and the address followed.
	static int presenceKey(const Friend &contact) { return contact.mPresenceKey; }
	static const std::string &presenceTarget(const Friend &contact) { return contact.mPresenceTarget; }
	static void followPresence(Friend &contact, int key, const std::string &target) {
		contact.followPresence(key, target);
	}
	// The key of the subscription that ends, 0 when there was none.
	static int unfollowPresence(Friend &contact) { return contact.unfollowPresence(); }
	// A NOTIFY brought its presence: it and its list's listeners hear of it.
	static void receivePresence(const std::shared_ptr<Friend> &contact, std::shared_ptr<PresenceModel> presence) {
		contact->receivePresence(std::move(presence));
	}
};

} // namespace vantrope::internal
