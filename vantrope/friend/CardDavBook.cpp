/*
 * Keeps a friend list in step with an address book on a CardDAV server. Synchronizing, writing and
 * deleting are queued as steps that run one at a time, each seeing what the one before it left. A
 * step stays open until next() is called, at once or from the client's answer; a path that forgets
 * it stops the queue. Changes from the server come in through the relay, go to the store first and
 * reach the list only when that worked.
 */
#include "vantrope/friend/CardDavBook.h"

#include <QUuid>
#include <map>
#include <vector>

#include "vantrope/Core.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/Vcard.h"
#include "vantrope/directory/CardDavClient.h"
#include "vantrope/friend/ContactService.h"
#include "vantrope/friend/FriendListStore.h"
#include "vantrope/internal/FriendAccess.h"
#include "vantrope/internal/FriendListAccess.h"
#include "vantrope/internal/Log.h"
#include "vantrope/presence/FriendPresence.h"

namespace vantrope::internal {

namespace {
// Relays the client's statuses to the list; the book goes before the client does.
class Relay : public directory::CardDavClientListener {
public:
	explicit Relay(CardDavBook &book) : mBook(book) {}
	void onSyncStatusChanged(const std::shared_ptr<directory::CardDavClient> &, FriendList::SyncStatus status,
	                         const std::string &message) override {
		mBook.onSyncStatus(status, message);
	}
	void onCardsSynchronized(const std::shared_ptr<directory::CardDavClient> &,
	                         const directory::CardDavChanges &changes) override {
		mBook.onSynchronized(changes);
	}

private:
	CardDavBook &mBook;
};
} // namespace

CardDavBook::CardDavBook(const std::shared_ptr<Core> &core, FriendList &list) :
    mCore(core), mList(list), mClient(directory::CardDavClient::create(core, list.getUri())),
    mRelay(std::make_shared<Relay>(*this)) {
	mClient->addListener(mRelay);
}

CardDavBook::~CardDavBook() {
	// The relay holds a plain reference to this book, so it must be off the client before the book
	// is gone.
	mClient->removeListener(mRelay);
}

void CardDavBook::enqueue(std::function<void()> step) {
	mSteps.push_back(std::move(step));
	// While a step waits for its answer mBusy stays true, and the new step just waits in the
	// queue.
	if (!mBusy) next();
}

void CardDavBook::next() {
	mBusy = !mSteps.empty();
	if (!mBusy) return;
	// Taken off the queue before it runs, because a step may finish at once and call next() from
	// inside; that call must find the following step in front.
	auto step = std::move(mSteps.front());
	mSteps.pop_front();
	step();
}

void CardDavBook::fail(const std::string &message) {
	logWarning("Friend list " + mList.getDisplayName() + ": " + message);
	// Tells the list directly, not through onSyncStatus, so it does not end the step: the caller
	// still has to.
	FriendListAccess::notifySyncStatus(mList, FriendList::SyncStatus::Failure, message);
}

void CardDavBook::synchronize() {
	enqueue([this] {
		// Maps each href to the etag last kept. Contacts without an href are left out, having no
		// known place on the server.
		std::map<std::string, std::string> known;
		for (const auto &contact : FriendListAccess::friends(mList))
			if (const auto &href = FriendAccess::href(*contact); !href.empty())
				known[href] = FriendAccess::etag(*contact);
		// If the client does not start, the step ends here; otherwise onSyncStatus ends it.
		if (!mClient->synchronize(known)) next();
	});
}

void CardDavBook::onSyncStatus(FriendList::SyncStatus status, const std::string &message) {
	FriendListAccess::notifySyncStatus(mList, status, message);
	// Started leaves the step open; any other status closes it.
	if (status != FriendList::SyncStatus::Started) next();
}

std::shared_ptr<Friend> CardDavBook::byHref(const std::string &href) const {
	for (const auto &contact : FriendListAccess::friends(mList))
		if (FriendAccess::href(*contact) == href) return contact;
	return nullptr;
}

void CardDavBook::push(const std::shared_ptr<Friend> &contact) {
	// The weak pointer keeps the queue from holding a removed contact alive. The card, href and
	// etag are read only when the step runs, so they include later edits and what an earlier write
	// brought back.
	enqueue([this, weak = std::weak_ptr<Friend>(contact)] {
		const auto contact = weak.lock();
		// Gone from the list meanwhile: its deletion is queued already.
		if (!contact || contact->getFriendList().get() != &mList) return next();
		const auto vcard = contact->getVcard();
		// Set before the card is written out below, and only once, so that later writes carry the
		// same UID.
		if (vcard->getUid().empty())
			vcard->setUid("urn:uuid:" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString());
		const directory::CardDavCard card{FriendAccess::href(*contact), FriendAccess::etag(*contact),
		                                  vcard->asVcard4String()};
		mClient->putCard(card, [this, weak](const directory::CardDavClient::WriteResult &result) {
			// Locked again, as the contact may have gone while the request was under way.
			const auto contact = weak.lock();
			if (!result.error.empty()) {
				fail(result.conflict ? "the contact " + (contact ? contact->getName() : std::string()) +
				                           " was changed on the server meanwhile: it was not written there"
				                     : "the contact cannot be written to the server: " + result.error);
			} else if (contact && contact->getFriendList().get() == &mList) {
				// The next write sends this etag, so it must replace the old one, in the store
				// too.
				FriendAccess::keptAt(*contact, result.card.href, result.card.etag);
				if (const auto core = mCore.lock()) core->contacts().storage().saveFriend(mList, *contact);
			}
			// Needed after failure as well as success, or the steps behind this one would never
			// run.
			next();
		});
	});
}

void CardDavBook::erase(const std::string &href, const std::string &etag) {
	// href and etag are copied into the step, since the contact may no longer exist when it runs.
	enqueue([this, href, etag] {
		mClient->deleteCard(href, etag, [this, href](const directory::CardDavClient::WriteResult &result) {
			if (!result.error.empty())
				fail(result.conflict ? "a contact removed here was changed on the server meanwhile: it stays there"
				                     : "a contact cannot be removed from the server: " + result.error);
			next();
		});
	});
}

void CardDavBook::onSynchronized(const directory::CardDavChanges &changes) {
	const auto core = mCore.lock();
	if (!core) return;
	auto &storage = core->contacts().storage();
	const auto list = mList.shared_from_this();
	struct Change {
		std::shared_ptr<Friend> contact;
		bool created;
		std::shared_ptr<Vcard> card;
		directory::CardDavCard source;
	};
	// Read first: a card that does not read is left out whole.
	std::vector<Change> received;
	for (const auto *cards : {&changes.added, &changes.changed}) {
		for (const auto &card : *cards) {
			auto vcard = Vcard::parse(card.vcard);
			// The client refused (and logged) the cards it could not read.
			if (!vcard) continue;
			// A known href updates that contact, whichever of the two lists the card came in. An
			// unknown one makes a new contact, which joins the list only after the store has taken
			// it.
			auto contact = byHref(card.href);
			const bool created = !contact;
			if (created) contact = std::make_shared<Friend>();
			received.push_back({std::move(contact), created, std::move(vcard), card});
		}
	}
	std::list<std::shared_ptr<Friend>> removed;
	// Hrefs that no contact of the list has are passed over.
	for (const auto &href : changes.removed)
		if (auto contact = byHref(href)) removed.push_back(contact);

	// The store first, in one transaction; the list then takes what was kept.
	struct Before {
		std::shared_ptr<Vcard> card;
		std::string href, etag;
		int64_t storeId;
	};
	std::vector<Before> before;
	std::vector<int64_t> removedIds;
	const auto apply = [&] {
		for (auto &change : received) {
			auto &contact = *change.contact;
			// Noted before the contact is touched and in the order of `received`, so that equal
			// indexes belong together when it is undone.
			before.push_back({contact.getVcard(), FriendAccess::href(contact), FriendAccess::etag(contact),
			                  FriendAccess::storeId(contact)});
			FriendAccess::setCard(contact, change.card);
			FriendAccess::keptAt(contact, change.source.href, change.source.etag);
			if (!storage.saveFriend(mList, contact)) return false;
		}
		for (const auto &contact : removed) {
			// Noted before the deletion, in the order of `removed`, so that the undo below can
			// pair them.
			removedIds.push_back(FriendAccess::storeId(*contact));
			if (!storage.deleteFriend(*contact)) return false;
		}
		return true;
	};
	// A list without a store id is handled outside a transaction.
	if (!(FriendListAccess::storeId(mList) ? storage.inTransaction(apply) : apply())) {
		// `before` may be shorter than `received`: it ends with the contact at which the store
		// failed, and those after it were not touched.
		for (size_t index = 0; index < before.size(); ++index) {
			auto &contact = *received[index].contact;
			FriendAccess::setCard(contact, before[index].card);
			FriendAccess::keptAt(contact, before[index].href, before[index].etag);
			FriendAccess::stored(contact, before[index].storeId);
		}
		// Rolled back: their rows are still there.
		auto id = removedIds.begin();
		for (auto contact = removed.begin(); id != removedIds.end(); ++contact, ++id)
			FriendAccess::stored(**contact, *id);
		fail("the cards of the server cannot be stored; the list stays as it was");
		return;
	}
	std::list<std::shared_ptr<Friend>> created, updated;
	for (const auto &change : received) {
		// Left until the store has accepted everything, because the undo above restores only the
		// card, href, etag and store id.
		FriendAccess::readCard(*change.contact);
		if (!change.created) {
			updated.push_back(change.contact);
			continue;
		}
		FriendListAccess::adopt(mList, change.contact);
		created.push_back(change.contact);
	}
	for (const auto &contact : removed) {
		FriendListAccess::drop(mList, contact);
		core->contacts().presence().unsubscribe(*contact);
	}
	// Told once the list is complete, so that whoever hears of it finds all the changes in place.
	core->contacts().tellContacts(list, created, updated, removed);
	core->contacts().presence().refresh();
}

} // namespace vantrope::internal
