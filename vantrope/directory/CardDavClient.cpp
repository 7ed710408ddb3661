/*
 * Synchronises a CardDAV address book with what the caller knows, and writes or deletes single
 * cards, through asynchronous requests. Operations first go through discover(), which finds the
 * book's address and keeps it in mBook for later ones. A synchronisation then lists the ETags on
 * the server, compares them with the caller's and fetches the new and changed cards in batches.
 * Its state lives in mSync, and each answer is used only while mSync is still the run that asked
 * for it. Results reach listeners and callers through the event queue, not from inside the call
 * that caused them.
 */
#include "vantrope/directory/CardDavClient.h"

#include <QUuid>
#include <set>

#include "vantrope/AuthInfo.h"
#include "vantrope/Core.h"
#include "vantrope/Vcard.h"
#include "vantrope/directory/CardDavXml.h"
#include "vantrope/directory/DavTransport.h"
#include "vantrope/internal/EventQueue.h"
#include "vantrope/internal/Log.h"

namespace vantrope::directory {

namespace {
using Request = DavTransport::Request;
using Response = DavTransport::Response;
namespace xml = carddavxml;

constexpr const char *kXml = "application/xml; charset=utf-8";

bool isSuccess(int status) {
	return status >= 200 && status < 300;
}

// Why an answer that should have been `expected` was not.
std::string failureOf(const Response &response) {
	// A transport error goes first, as the status says nothing useful when no proper answer came.
	if (!response.error.empty()) return response.error;
	return "the server answered " + std::to_string(response.status);
}

// The address as shown in logs and error messages, without any user name or password in it.
std::string text(const QUrl &url) {
	return url.toString(QUrl::RemoveUserInfo).toStdString();
}

// A collection's address ends with a slash, so that relative hrefs resolve inside it.
QUrl asCollection(QUrl url) {
	// Resolving `a.vcf` against `/books/me` gives `/books/a.vcf`, but against `/books/me/` it
	// gives `/books/me/a.vcf`.
	if (!url.path().endsWith('/')) url.setPath(url.path() + '/');
	return url;
}
} // namespace

// One synchronisation: what the caller knew, and what the server says.
struct SyncRun {
	// As the caller gave it: href → ETag, with hrefs in the form pathOf() returns, since they are
	// compared as plain strings.
	std::map<std::string, std::string> known;
	// Of the server: href → ETag.
	std::map<std::string, std::string> listed;
	std::vector<std::string> toFetch;
	// How many entries of toFetch have been requested so far, counted from the front.
	size_t fetched = 0;
	CardDavChanges changes;
};

std::shared_ptr<CardDavClient> CardDavClient::create(const std::shared_ptr<Core> &core, const std::string &url) {
	if (!core) return nullptr;
	const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
	// Null is the only sign of a refused address: malformed, without a host, or with a scheme
	// other than http and https.
	if (!parsed.isValid() || (parsed.scheme() != "https" && parsed.scheme() != "http") || parsed.host().isEmpty())
		return nullptr;
	// Held by a shared_ptr from the start, because post() and the request callbacks rely on
	// weak_from_this().
	return std::shared_ptr<CardDavClient>(new CardDavClient(core, parsed));
}

CardDavClient::CardDavClient(const std::shared_ptr<Core> &core, const QUrl &url) :
    mCore(core), mEvents(core->getEventQueue()), mUrl(url) {
	if (url.scheme() == "http")
		internal::logWarning("CardDAV: " + text(url) + " is reached without TLS: its cards travel in the clear");
	const std::string user = url.userName().toStdString();
	// The user name was read just above to pick the credentials. The user info is then removed, so
	// requests and hrefs built from mUrl do not carry it.
	mUrl.setUserInfo({});
	std::weak_ptr<Core> weakCore = core;
	// The core's credentials for the realm the server names (and the user of the address, if it gives one).
	auto credentials = [weakCore, user](const std::string &realm) -> std::shared_ptr<const AuthInfo> {
		const auto core = weakCore.lock();
		if (!core) return nullptr;
		if (!user.empty()) return core->findAuthInfo(realm, user, "");
		// Without a user in the address, an exact match of the realm wins wherever it stands in
		// the list; otherwise the first entry with an empty realm serves, and null when there is
		// none.
		std::shared_ptr<const AuthInfo> general;
		for (const auto &info : core->getAuthInfoList()) {
			if (info->getRealm() == realm) return info;
			if (info->getRealm().empty() && !general) general = info;
		}
		return general;
	};
	mTransport = std::make_unique<DavTransport>(std::move(credentials), core->getRootCa());
}

CardDavClient::~CardDavClient() = default;

void CardDavClient::post(std::function<void(const std::shared_ptr<CardDavClient> &)> event) {
	// The event runs only if the client still exists by then, and the locked pointer keeps it
	// alive until the event returns.
	mEvents->post([weak = weak_from_this(), event = std::move(event)] {
		if (const auto self = weak.lock()) event(self);
	});
}

// Brings the different spellings of an href to one encoded path, used as the key of a card. With
// the book at `/book/`, both `a.vcf` and `/book/a.vcf` give `/book/a.vcf`.
std::string CardDavClient::pathOf(const std::string &href) const {
	const QUrl base = mBook.isEmpty() ? mUrl : mBook;
	return base.resolved(QUrl(QString::fromStdString(href))).path(QUrl::FullyEncoded).toStdString();
}

void CardDavClient::discover(std::function<void(const std::string &)> next) {
	// `next` receives an error text, empty on success. With the book already known it runs at
	// once, inside this call, so callers must be ready for that.
	if (!mBook.isEmpty()) return next({});
	discoverAt(mUrl, false, std::move(next));
}

// Looks for the book step by step: the resource at `url` may be the book itself, name the home
// that holds the books, or name the user's principal, which is asked in turn. The well-known
// address is the last resort, tried at most once and not after a principal was followed.
void CardDavClient::discoverAt(const QUrl &url, bool wellKnownTried, std::function<void(const std::string &)> next) {
	const auto weak = weak_from_this();
	Request request{"PROPFIND", url, xml::discoveryPropfind(), kXml, {{"Depth", "0"}}};
	mTransport->send(request, [weak, url, wellKnownTried, next = std::move(next)](const Response &response) {
		const auto self = weak.lock();
		if (!self) return;
		// True means that the new request has taken over `next`: the caller must return without
		// calling it, or it would run twice.
		const auto tryWellKnown = [&] {
			if (wellKnownTried) return false;
			QUrl wellKnown = url;
			wellKnown.setPath("/.well-known/carddav");
			wellKnown.setQuery(QString());
			self->discoverAt(wellKnown, true, next);
			return true;
		};
		if (!response.error.empty()) return next(response.error);
		if (response.status != 207) {
			// A 401 ends the search, since the trouble is the credentials and not the address.
			// Other statuses, such as 404, lead to the well-known address first.
			if (response.status != 401 && tryWellKnown()) return;
			return next("no address book at " + text(url) + ": " + failureOf(response));
		}
		std::vector<xml::Resource> resources;
		if (const std::string error = xml::parseMultistatus(response.body, resources); !error.empty())
			return next(error);
		if (resources.empty()) return next("no address book at " + text(url));
		// Depth 0 asks about a single resource, so the first entry is the one wanted.
		const auto &found = resources.front();
		// Hrefs are relative to the address that answered, which need not be the one asked.
		const QUrl here = response.url;
		if (found.isAddressBook) {
			self->mBook = asCollection(here);
			internal::logMessage("CardDAV: address book " + text(self->mBook));
			return next({});
		}
		if (!found.addressBookHome.empty())
			return self->listHome(here.resolved(QUrl(QString::fromStdString(found.addressBookHome))), next);
		if (!found.principal.empty()) {
			const QUrl principal = here.resolved(QUrl(QString::fromStdString(found.principal)));
			// A resource naming itself as its principal would give the same answer again, so it is
			// not followed.
			if (principal != here) return self->discoverAt(principal, true, next);
		}
		if (tryWellKnown()) return;
		next("no address book at " + text(url));
	});
}

void CardDavClient::listHome(const QUrl &home, std::function<void(const std::string &)> next) {
	const auto weak = weak_from_this();
	// Depth 1 returns the home and its direct members, each with the properties that tell whether
	// it is an address book.
	Request request{"PROPFIND", asCollection(home), xml::discoveryPropfind(), kXml, {{"Depth", "1"}}};
	mTransport->send(request, [weak, home, next = std::move(next)](const Response &response) {
		const auto self = weak.lock();
		if (!self) return;
		if (response.status != 207) return next(failureOf(response));
		std::vector<xml::Resource> resources;
		if (const std::string error = xml::parseMultistatus(response.body, resources); !error.empty())
			return next(error);
		// The first address book of the home.
		for (const auto &resource : resources) {
			if (!resource.isAddressBook) continue;
			self->mBook = asCollection(response.url.resolved(QUrl(QString::fromStdString(resource.href))));
			internal::logMessage("CardDAV: address book " + text(self->mBook));
			return next({});
		}
		next("no address book in " + text(home));
	});
}

bool CardDavClient::synchronize(const std::map<std::string, std::string> &known) {
	// One run at a time: a call during a run returns false, changes nothing and brings no events
	// of its own.
	if (mSync) return false;
	mSync = std::make_shared<SyncRun>();
	mSync->known = known;
	// Posted before discover() begins, so that Started is queued ahead of the outcome even when
	// the run fails at once.
	post([](const std::shared_ptr<CardDavClient> &self) {
		self->mListeners.notify([&](CardDavClientListener &listener) {
			listener.onSyncStatusChanged(self, FriendList::SyncStatus::Started, "");
		});
	});
	discover([weak = weak_from_this(), run = mSync](const std::string &error) {
		const auto self = weak.lock();
		if (!self || self->mSync != run) return;
		if (!error.empty()) return self->finishSync(error, {});
		self->listCards();
	});
	return true;
}

void CardDavClient::listCards() {
	// An addressbook-query, or a PROPFIND of the members for servers that refuse the query.
	const auto weak = weak_from_this();
	Request query{"REPORT", mBook, xml::etagQuery(), kXml, {{"Depth", "1"}}};
	mTransport->send(query, [weak, run = mSync](const Response &response) {
		const auto self = weak.lock();
		if (!self || self->mSync != run) return;
		if (response.status == 207) return self->compareListing(response);
		// No answer or a 401 would meet the PROPFIND as well, so these end the run; any other
		// status is taken as a refusal of the query.
		if (!response.error.empty() || response.status == 401) return self->finishSync(failureOf(response), {});
		Request listing{"PROPFIND", self->mBook, xml::etagPropfind(), kXml, {{"Depth", "1"}}};
		self->mTransport->send(listing, [weak, run](const Response &response) {
			const auto self = weak.lock();
			if (!self || self->mSync != run) return;
			if (response.status != 207) return self->finishSync(failureOf(response), {});
			self->compareListing(response);
		});
	});
}

void CardDavClient::compareListing(const Response &response) {
	const auto run = mSync;
	std::vector<xml::Resource> resources;
	if (const std::string error = xml::parseMultistatus(response.body, resources); !error.empty())
		return finishSync(error, {});
	const std::string bookPath = mBook.path(QUrl::FullyEncoded).toStdString();
	for (const auto &resource : resources) {
		const std::string href = pathOf(resource.href);
		// The listing may include the collection itself, which is not a card. Members with a
		// failed status are left out too, and so count as absent from the server.
		if (href == bookPath || resource.isAddressBook || !isSuccess(resource.status)) continue;
		run->listed[href] = resource.etag;
	}
	// Example: the caller knows a with ETag 1, b with 2 and c with 3, and the server lists a with
	// 1, b with 5 and d with 1. Then b and d are fetched, c is removed and a is left alone. A card
	// listed without an ETag is fetched each time, as nothing shows that it is unchanged.
	for (const auto &[href, etag] : run->listed) {
		const auto known = run->known.find(href);
		if (known == run->known.end() || known->second != etag || etag.empty()) run->toFetch.push_back(href);
	}
	for (const auto &[href, etag] : run->known)
		if (!run->listed.count(href)) run->changes.removed.push_back(href);
	fetchNext();
}

void CardDavClient::fetchNext() {
	const auto run = mSync;
	// Also the way out when nothing had to be fetched: the run then succeeds with at most
	// removals.
	if (run->fetched >= run->toFetch.size()) return finishSync({}, run->changes);
	// The last batch may be shorter: with a batch of 2, five hrefs go out as 2, 2 and 1.
	const size_t end = std::min(run->toFetch.size(), run->fetched + kBatch);
	const std::vector<std::string> batch(run->toFetch.begin() + static_cast<long>(run->fetched),
	                                     run->toFetch.begin() + static_cast<long>(end));
	// Advanced before the answer comes, so the next call starts behind this batch. A batch is not
	// asked for twice: its failure ends the whole run.
	run->fetched = end;
	Request request{"REPORT", mBook, xml::multiget(batch), kXml, {{"Depth", "1"}}};
	mTransport->send(request, [weak = weak_from_this(), run](const Response &response) {
		const auto self = weak.lock();
		if (!self || self->mSync != run) return;
		// Empty changes are passed on purpose: a run that fails midway reports none of the cards
		// already read, so the caller never applies half a synchronisation.
		if (response.status != 207) return self->finishSync(failureOf(response), {});
		if (const std::string error = self->readCards(response.body); !error.empty())
			return self->finishSync(error, {});
		self->fetchNext();
	});
}

// Sorts the cards of one batch into the changes of the run. An error is returned only when the
// whole body is unreadable; a single bad card does not stop the others.
std::string CardDavClient::readCards(const QByteArray &body) {
	const auto run = mSync;
	std::vector<xml::Resource> resources;
	if (std::string error = xml::parseMultistatus(body, resources); !error.empty()) return error;
	std::set<std::string> answered;
	for (const auto &resource : resources) {
		const std::string href = pathOf(resource.href);
		// The first entry for an href counts, and cards that were not in the listing are ignored.
		if (!answered.insert(href).second || !run->listed.count(href)) continue;
		if (!isSuccess(resource.status) || !resource.hasAddressData) {
			// Gone since it was listed.
			if (run->known.count(href)) run->changes.removed.push_back(href);
			continue;
		}
		std::string why;
		// Parsed only as a check: the caller gets the server's own text, not a rewritten card.
		if (!Vcard::parse(resource.addressData, &why)) {
			internal::logWarning("CardDAV: card " + href + " refused: " + why);
			run->changes.refused.push_back(href);
			continue;
		}
		// The ETag sent along with the data is preferred, as the card may have changed since the
		// listing; the listed one fills in when it is missing.
		CardDavCard card{href, resource.etag.empty() ? run->listed[href] : resource.etag, resource.addressData};
		(run->known.count(href) ? run->changes.changed : run->changes.added).push_back(std::move(card));
	}
	return {};
}

void CardDavClient::finishSync(const std::string &error, const CardDavChanges &changes) {
	// Ends the run first, so that a listener may start the next one. `changes` may belong to that
	// run: fetchNext() holds its own pointer to it, without which this reset would free them while
	// they are still read below.
	mSync.reset();
	if (!error.empty()) internal::logWarning("CardDAV: synchronisation of " + text(mUrl) + " failed: " + error);
	const std::string message =
	    error.empty() ? std::to_string(changes.added.size()) + " new, " + std::to_string(changes.changed.size()) +
	                        " changed, " + std::to_string(changes.removed.size()) + " removed" +
	                        (changes.refused.empty() ? "" : ", " + std::to_string(changes.refused.size()) + " refused")
	                  : error;
	// On success the listeners get the cards before the Successful status, so that the status
	// finds them delivered. On failure only the status is sent, with the error as its message.
	post([error, changes, message](const std::shared_ptr<CardDavClient> &self) {
		if (error.empty())
			self->mListeners.notify(
			    [&](CardDavClientListener &listener) { listener.onCardsSynchronized(self, changes); });
		const auto status = error.empty() ? FriendList::SyncStatus::Successful : FriendList::SyncStatus::Failure;
		self->mListeners.notify(
		    [&](CardDavClientListener &listener) { listener.onSyncStatusChanged(self, status, message); });
	});
}

void CardDavClient::putCard(const CardDavCard &card, WriteDone done) {
	// Every outcome goes through the event queue, so `done` does not run inside putCard(), not
	// even for a card refused right away.
	auto finish = [this, done = std::move(done)](WriteResult result) {
		post([result = std::move(result), done](const std::shared_ptr<CardDavClient> &) { done(result); });
	};
	std::string why;
	// Checked before any request, so that a broken card never reaches the server.
	if (!Vcard::parse(card.vcard, &why)) return finish({"the card is not a vCard: " + why, false, card});
	const auto weak = weak_from_this();
	discover([weak, card, finish](const std::string &error) mutable {
		const auto self = weak.lock();
		if (!self) return;
		if (!error.empty()) return finish({error, false, card});
		CardDavCard stored = card;
		// A card without an href is new and gets a random file name. It is chosen only here
		// because pathOf() needs the book that discover() has just found.
		if (stored.href.empty())
			stored.href = self->pathOf(QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() + ".vcf");
		Request request{"PUT",
		                self->mBook.resolved(QUrl(QString::fromStdString(stored.href))),
		                QByteArray::fromStdString(stored.vcard),
		                "text/vcard; charset=utf-8",
		                {}};
		// Guards against overwriting someone else's change. Without an ETag the card must not
		// exist yet; with one, the server must still hold that very version. In both cases a
		// server that finds otherwise answers 412, reported below as a conflict.
		if (stored.etag.empty())
			request.headers.append(qMakePair(QByteArray("If-None-Match"), QByteArray("*")));
		else
			request.headers.append(qMakePair(QByteArray("If-Match"), QByteArray::fromStdString(stored.etag)));
		self->mTransport->send(request, [weak, stored, finish](const Response &response) mutable {
			const auto self = weak.lock();
			if (!self) return;
			if (response.status == 412) return finish({"the card changed on the server", true, stored});
			if (!isSuccess(response.status)) return finish({failureOf(response), false, stored});
			if (!response.etag.isEmpty()) {
				stored.etag = response.etag.toStdString();
				return finish({{}, false, stored});
			}
			// No ETag given back: ask for it, so that the next change can name it.
			Request ask{"PROPFIND", response.url, xml::etagPropfind(), kXml, {{"Depth", "0"}}};
			self->mTransport->send(ask, [stored, finish](const Response &answer) mutable {
				std::vector<xml::Resource> resources;
				// The card is already stored at this point, so a failure to learn its ETag does
				// not turn the write into an error.
				if (answer.status == 207 && xml::parseMultistatus(answer.body, resources).empty() && !resources.empty())
					stored.etag = resources.front().etag;
				finish({{}, false, stored});
			});
		});
	});
}

void CardDavClient::deleteCard(const std::string &href, const std::string &etag, WriteDone done) {
	auto finish = [this, done = std::move(done)](WriteResult result) {
		post([result = std::move(result), done](const std::shared_ptr<CardDavClient> &) { done(result); });
	};
	const auto weak = weak_from_this();
	// Carries just the href and the ETag, so that the result can tell the caller which card it is
	// about.
	const CardDavCard card{href, etag, {}};
	discover([weak, card, finish](const std::string &error) mutable {
		const auto self = weak.lock();
		if (!self) return;
		if (!error.empty()) return finish({error, false, card});
		Request request{"DELETE", self->mBook.resolved(QUrl(QString::fromStdString(card.href))), {}, {}, {}};
		// Without an ETag the deletion is unconditional: the card goes whatever its version on the
		// server.
		if (!card.etag.empty())
			request.headers.append(qMakePair(QByteArray("If-Match"), QByteArray::fromStdString(card.etag)));
		self->mTransport->send(request, [card, finish](const Response &response) mutable {
			if (response.status == 412) return finish({"the card changed on the server", true, card});
			// A 404 counts as success, since the card is gone, which is what was asked for.
			if (isSuccess(response.status) || response.status == 404) return finish({{}, false, card});
			finish({failureOf(response), false, card});
		});
	});
}

} // namespace vantrope::directory
