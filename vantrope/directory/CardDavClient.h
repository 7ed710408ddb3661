#pragma once

#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vantrope/FriendList.h"
#include "vantrope/internal/ListenerList.h"

namespace vantrope {
class Core;
}

namespace vantrope::internal {
class EventQueue;
}

namespace vantrope::directory {

class CardDavClient;
class DavTransport;
struct DavTransportResponse;
struct SyncRun;

// One card of an address book as the server holds it.
struct CardDavCard {
	// The card's path on the server, the key of the card.
	std::string href;
	// The server's version of it: sent back with every change.
	std::string etag;
	std::string vcard;
	bool operator==(const CardDavCard &) const = default;
};

// What changed on the server since the cards the caller knows. Given whole, once
// the synchronisation has succeeded: nothing of a failed one is given.
struct CardDavChanges {
	std::vector<CardDavCard> added;
	std::vector<CardDavCard> changed;
	// Hrefs of known cards the server no longer has.
	std::vector<std::string> removed;
	// Cards whose vCard was refused (broken): left as they were.
	std::vector<std::string> refused;
};

class CardDavClientListener {
public:
	virtual ~CardDavClientListener() = default;
	// Started, then Successful or Failure with the reason.
	virtual void onSyncStatusChanged(const std::shared_ptr<CardDavClient> &, FriendList::SyncStatus,
	                                 const std::string &) {}
	// Right before Successful.
	virtual void onCardsSynchronized(const std::shared_ptr<CardDavClient> &, const CardDavChanges &) {}
};

// A CardDAV (RFC 6352) client for one address book: finds it from a server or
// account address, tells what changed by comparing ETags, and writes or deletes
// single cards under the ETag the caller holds, so that a card changed on both
// sides is reported as a conflict instead of overwritten. Lives in the core's
// thread, whose event loop carries the transfers; listeners and callbacks run
// inside Core::iterate. Logins come from the core's credentials for the realm
// the server names.
class CardDavClient : public std::enable_shared_from_this<CardDavClient> {
public:
	struct WriteResult {
		// Empty when it was done.
		std::string error;
		// The card changed or vanished on the server meanwhile (412): fetch it again.
		bool conflict = false;
		CardDavCard card;
	};
	using WriteDone = std::function<void(const WriteResult &)>;

	// Cards asked for in one multiget.
	static constexpr size_t kBatch = 100;

	static std::shared_ptr<CardDavClient> create(const std::shared_ptr<Core> &core, const std::string &url);
	~CardDavClient();

	std::string getUrl() const { return mUrl.toString().toStdString(); }
	// The address book found, empty until a discovery has run.
	std::string getAddressBookUrl() const { return mBook.toString().toStdString(); }
	bool isSynchronizing() const { return mSync != nullptr; }

	void addListener(const std::shared_ptr<CardDavClientListener> &listener) { mListeners.add(listener); }
	void removeListener(const std::shared_ptr<CardDavClientListener> &listener) { mListeners.remove(listener); }

	// Compares the server's cards with `known` (href → ETag). False when one runs already.
	bool synchronize(const std::map<std::string, std::string> &known);
	// Stores a card: a new one (empty etag) is created only if its href is free
	// (a new href is made when it is empty); a known one only if unchanged since `etag`.
	void putCard(const CardDavCard &card, WriteDone done);
	// Deletes a card only if unchanged since `etag`. A card already gone counts as deleted.
	void deleteCard(const std::string &href, const std::string &etag, WriteDone done);

private:
	CardDavClient(const std::shared_ptr<Core> &core, const QUrl &url);

	// Finds the address book, then runs `next` with an empty text, or with why not.
	void discover(std::function<void(const std::string &)> next);
	void discoverAt(const QUrl &url, bool wellKnownTried, std::function<void(const std::string &)> next);
	void listHome(const QUrl &home, std::function<void(const std::string &)> next);
	// The steps of a synchronisation: the list of cards with their ETags, compared
	// with the known ones, then the vCards of what is new or changed, a batch at a time.
	void listCards();
	void compareListing(const DavTransportResponse &response);
	void fetchNext();
	// Empty, or why the answer was refused.
	std::string readCards(const QByteArray &body);
	// Runs in the next iterate, if the client still lives.
	void post(std::function<void(const std::shared_ptr<CardDavClient> &)> event);
	void finishSync(const std::string &error, const CardDavChanges &changes);
	// The absolute path of an href the server gave.
	std::string pathOf(const std::string &href) const;

	std::weak_ptr<Core> mCore;
	std::shared_ptr<internal::EventQueue> mEvents;
	QUrl mUrl;
	QUrl mBook;
	std::unique_ptr<DavTransport> mTransport;
	std::shared_ptr<SyncRun> mSync;
	internal::ListenerList<CardDavClientListener> mListeners;
};

} // namespace vantrope::directory
