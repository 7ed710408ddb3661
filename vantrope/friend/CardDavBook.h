#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "vantrope/FriendList.h"

namespace vantrope {
class Core;
class Friend;
} // namespace vantrope

namespace vantrope::directory {
class CardDavClient;
class CardDavClientListener;
struct CardDavChanges;
} // namespace vantrope::directory

namespace vantrope::internal {

// The server side of a CardDAV friend list: synchronisations and the writing
// of single cards, run one after the other, so that a card written here is
// known, with its new ETag, to the synchronisation that follows. Owned by its
// list; the client (and with it every answer still due) goes with it.
class CardDavBook {
public:
	CardDavBook(const std::shared_ptr<Core> &core, FriendList &list);
	~CardDavBook();
	CardDavBook(const CardDavBook &) = delete;
	CardDavBook &operator=(const CardDavBook &) = delete;

	// Brings what changed on the server into the list and the store.
	void synchronize();
	// Writes the contact's card as it is when its turn comes.
	void push(const std::shared_ptr<Friend> &contact);
	void erase(const std::string &href, const std::string &etag);

	// From the client's listener.
	void onSynchronized(const directory::CardDavChanges &changes);
	void onSyncStatus(FriendList::SyncStatus status, const std::string &message);

private:
	std::shared_ptr<Friend> byHref(const std::string &href) const;
	void enqueue(std::function<void()> step);
	void next();
	void fail(const std::string &message);

	std::weak_ptr<Core> mCore;
	FriendList &mList;
	std::shared_ptr<directory::CardDavClient> mClient;
	std::shared_ptr<directory::CardDavClientListener> mRelay;
	std::deque<std::function<void()>> mSteps;
	bool mBusy = false;
};

} // namespace vantrope::internal
