#pragma once

#include <map>
#include <memory>
#include <string>

#include "vantrope/internal/CoreSubscriber.h"

namespace vantrope {
class Core;
class Friend;
class FriendList;
} // namespace vantrope

namespace vantrope::internal {

class AccountRegistry;
class ContactService;

// The presence of contacts (RFC 3856): while the default account is registered, each contact of
// a list that follows presence is subscribed to at its default address, and each NOTIFY's PIDF
// document becomes the contact's presence.
class FriendPresence {
public:
	// Part of `contacts`, whose lists it follows, through the default account of `accounts`.
	FriendPresence(Core &core, ContactService &contacts, AccountRegistry &accounts);

	// Subscriptions that may no longer go end, and those that may start do.
	// `anew`: every subscription starts again, through the account that is now the default.
	void refresh(bool anew = false);
	void subscribe(const FriendList &list, const std::shared_ptr<Friend> &contact);
	void unsubscribe(Friend &contact);

private:
	bool allowed() const;
	void onNotify(int key, const std::string &body);

	Core &mCore;
	ContactService &mContacts;
	AccountRegistry &mAccounts;
	CoreSubscriber mSubscriber;
	std::map<int, std::weak_ptr<Friend>> mSubscriptions;
	int mNextSubscription = 1;
};

} // namespace vantrope::internal
