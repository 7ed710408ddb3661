#include "vantrope/search/SearchRun.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "vantrope/Address.h"
#include "vantrope/CallLog.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Core.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/SearchResult.h"
#include "vantrope/directory/LdapClient.h"
#include "vantrope/internal/EventQueue.h"
#include "vantrope/internal/FriendAccess.h"
#include "vantrope/internal/FriendListAccess.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/MagicSearchAccess.h"

namespace vantrope::internal {

namespace {
using Source = MagicSearch::Source;

std::string lower(const std::string &text) {
	return QString::fromStdString(text).toLower().toStdString();
}

std::string sortNameOf(const Address &address) {
	return lower(address.getDisplayName().empty() ? address.getUsername() : address.getDisplayName());
}

std::shared_ptr<Friend> contactOf(const std::shared_ptr<Core> &core, const directory::DirectoryContact &found) {
	auto contact = core->createFriend();
	contact->setName(found.displayName);
	for (const auto &uri : found.sipAddresses)
		contact->addAddress(Address::create(uri));
	for (const auto &number : found.phoneNumbers)
		contact->addPhoneNumber(number);
	if (!found.photo.empty()) contact->setPhoto(found.photo);
	return contact;
}
} // namespace

std::string SearchRun::addressKey(const Address &address) {
	return address.getUsername() + "@" + lower(address.getDomain()) + ":" + std::to_string(address.getPort());
}

SearchRun::SearchRun(const std::shared_ptr<MagicSearch> &search, const std::shared_ptr<Core> &core, Request request) :
    mSearch(search), mCore(core), mRequest(std::move(request)) {}

bool SearchRun::matches(const std::string &lowerText) const {
	return mRequest.filter.empty() || lowerText.find(mRequest.filter) != std::string::npos;
}

bool SearchRun::inDomain(const std::shared_ptr<const Address> &address) const {
	if (mRequest.domain.empty() || mRequest.domain == "*") return true;
	return address && lower(address->getDomain()) == lower(mRequest.domain);
}

void SearchRun::addContact(const std::shared_ptr<Friend> &contact, int flags) {
	const auto &text = FriendAccess::searchText(*contact);
	const auto &addresses = FriendAccess::addresses(*contact);
	const bool byName = matches(text.name);
	const bool anyDomain = mRequest.domain.empty() || mRequest.domain == "*";
	const bool perContact = mRequest.aggregation == MagicSearch::Aggregation::Friend;
	const size_t before = mEntries.size();
	int index = 0;
	for (const auto &address : addresses) {
		if (inDomain(address) && (byName || matches(text.addresses[index].text))) {
			mEntries.push_back({contact, address, {}, flags, index, {}, {}});
			// One result per contact: at the first address that matched.
			if (perContact) return;
		}
		++index;
	}
	for (size_t number = 0; anyDomain && number < text.phoneNumbers.size(); ++number) {
		if (!byName && !matches(text.phoneNumbers[number])) continue;
		if (perContact) {
			// At its default address, if it has one.
			mEntries.push_back({contact, contact->getAddress(), {}, flags, addresses.empty() ? -1 : 0, {}, {}});
			mEntries.back().phoneNumber = text.writtenNumber(number);
			return;
		}
		mEntries.push_back({contact, nullptr, text.writtenNumber(number), flags, -1, {}, {}});
	}
	if (mEntries.size() == before && byName && anyDomain) mEntries.push_back({contact, nullptr, {}, flags, -1, {}, {}});
}

void SearchRun::addAddress(const std::shared_ptr<const Address> &address, int flags) {
	if (!address || !inDomain(address) || !matches(lower(address->asStringUriOnly() + " " + address->getDisplayName())))
		return;
	mEntries.push_back({nullptr, address, {}, flags, -1, sortNameOf(*address), addressKey(*address)});
}

void SearchRun::readLocalSources() {
	const auto core = mCore.lock();
	for (const auto &list : core->getFriendsLists()) {
		const bool cardDav = list->getType() == FriendList::Type::CardDAV;
		if (cardDav && !wants(Source::RemoteCardDAV)) continue;
		if (!cardDav && !wants(Source::Friends) && !wants(Source::FavoriteFriends)) continue;
		for (const auto &contact : FriendListAccess::friends(*list)) {
			int flags = static_cast<int>(cardDav ? Source::RemoteCardDAV : Source::Friends);
			if (!cardDav && contact->getStarred() && wants(Source::FavoriteFriends))
				flags |= static_cast<int>(Source::FavoriteFriends);
			// Favourites only: the others are left out.
			if (!cardDav && !wants(Source::Friends)) {
				if (!contact->getStarred()) continue;
				flags = static_cast<int>(Source::FavoriteFriends);
			}
			addContact(contact, flags);
		}
	}
	if (wants(Source::CallLogs))
		for (const auto &log : core->getCallLogs())
			addAddress(log->getRemoteAddress(), static_cast<int>(Source::CallLogs));
	if (wants(Source::ChatRooms))
		for (const auto &room : core->getChatRooms())
			addAddress(room->getPeerAddress(), static_cast<int>(Source::ChatRooms));
}

void SearchRun::start(
    const std::map<std::shared_ptr<RemoteContactDirectory>, std::shared_ptr<directory::LdapClient>> &directories) {
	const auto core = mCore.lock();
	if (!core) return;
	readLocalSources();
	mLocalEntries = mEntries.size();
	// Answered inside iterate, as every search is, even when nothing had to wait.
	if (!wants(Source::LdapServers) || directories.empty()) {
		core->getEventQueue()->post([weak = weak_from_this()] {
			if (const auto self = weak.lock()) self->finish();
		});
		return;
	}
	// Queued before any directory is asked: a directory's worker queues its answer as soon as it has
	// it, and the local results would then never be shown first.
	if (answersEarly())
		core->getEventQueue()->post([weak = weak_from_this()] {
			if (const auto self = weak.lock()) self->answerEarly();
		});
	mDirectoriesPending = directories.size();
	// "*" asks a directory for everyone, whatever its minimum of characters.
	const std::string text = mRequest.filter.empty() ? "*" : mRequest.filter;
	for (const auto &[directory, client] : directories) {
		client->search(text,
		               [weak = weak_from_this(), directory = directory](const directory::LdapSearchOutcome &outcome) {
			               if (const auto self = weak.lock()) self->onDirectoryAnswered(directory, outcome);
		               });
	}
}

void SearchRun::onDirectoryAnswered(const std::shared_ptr<RemoteContactDirectory> &directory,
                                    const directory::LdapSearchOutcome &outcome) {
	const auto core = mCore.lock();
	if (!core) return;
	if (!outcome.error.empty() && outcome.error != "disabled")
		logWarning("Contact search: a directory did not answer: " + outcome.error);
	if (outcome.moreResults) mDirectoriesWithMore.push_back(directory);
	for (const auto &found : outcome.contacts) {
		auto contact = contactOf(core, found);
		const auto address = contact->getAddress();
		// Without a SIP address, the number to call.
		const std::string number = address || found.phoneNumbers.empty() ? std::string() : found.phoneNumbers.front();
		mEntries.push_back({contact, address, number, static_cast<int>(Source::LdapServers), address ? 0 : -1, {}, {}});
	}
	if (--mDirectoriesPending == 0) finish();
}

bool SearchRun::isCurrent(const std::shared_ptr<MagicSearch> &search) const {
	return search && MagicSearchAccess::runs(*search, this);
}

void SearchRun::answerEarly() {
	const auto search = mSearch.lock();
	if (!isCurrent(search)) return;
	// A copy: the merge writes into its entries, and the whole answer merges them again.
	auto results =
	    merge(std::vector<Entry>(mEntries.begin(), mEntries.begin() + std::ptrdiff_t(mLocalEntries)), mEarlyCutFlags);
	mAnsweredEarly = true;
	MagicSearchAccess::deliverEarly(*search, std::move(results));
}

void SearchRun::finish() {
	const auto search = mSearch.lock();
	if (!isCurrent(search)) return;
	int cutFlags = 0;
	std::list<std::shared_ptr<SearchResult>> results;
	if (mAnsweredEarly && mEntries.size() == mLocalEntries) {
		// The directories found nobody: the early answer, merged from the same entries, is the whole one.
		results = MagicSearchAccess::takeLastSearch(*search);
		cutFlags = mEarlyCutFlags;
	} else {
		results = merge(std::move(mEntries), cutFlags);
	}
	std::list<Source> cut;
	for (int bit = 1; bit <= static_cast<int>(Source::RemoteCardDAV); bit <<= 1)
		if (cutFlags & bit) cut.push_back(static_cast<Source>(bit));
	MagicSearchAccess::deliver(*search, std::move(results), cut, mDirectoriesWithMore);
}

std::list<std::shared_ptr<SearchResult>> SearchRun::merge(std::vector<Entry> entries, int &cutFlags) const {
	const auto search = mSearch.lock();
	const auto core = mCore.lock();
	std::list<std::shared_ptr<SearchResult>> results;
	if (!search || !core) return results;
	// What was typed, when it reads as an address nobody has.
	std::shared_ptr<const Address> typed;
	if (wants(Source::Request) && !mRequest.typed.empty()) typed = core->interpretUrl(mRequest.typed);

	// The order: by name, entries of the same name in the order they were found.
	const auto sortOf = [&](const Entry &entry) -> const std::string & {
		return entry.contact ? FriendAccess::searchText(*entry.contact).name : entry.sortName;
	};
	const auto keyOf = [&](const Entry &entry) -> std::string_view {
		if (!entry.address) return {};
		return entry.addressIndex >= 0 ? FriendAccess::searchText(*entry.contact).addresses[entry.addressIndex].key
		                               : entry.key;
	};
	// Each name looked up once, not at every comparison.
	std::vector<std::pair<const std::string *, uint32_t>> sorted(entries.size());
	for (uint32_t index = 0; index < sorted.size(); ++index)
		sorted[index] = {&sortOf(entries[index]), index};
	std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) {
		const int order = a.first->compare(*b.first);
		return order < 0 || (order == 0 && a.second < b.second);
	});

	// Sources merged: one result per contact (or per address), whatever found it. Qt's tables, with
	// no node allocated per key: about 1 ms over 10 000 contacts, where the standard ones took 2 to 7.
	std::vector<Entry *> merged;
	QHash<QByteArrayView, size_t> byAddress;
	QHash<const Friend *, size_t> byContact;
	// Sized once: growing them rehashes every key several times over a large address book.
	byAddress.reserve(qsizetype(entries.size() * 2));
	byContact.reserve(qsizetype(entries.size()));
	const auto view = [](std::string_view key) { return QByteArrayView(key.data(), qsizetype(key.size())); };
	// The first result to claim a key keeps it (QHash's emplace would replace it).
	const auto claim = [](auto &table, const auto &key, size_t index) {
		if (!table.contains(key)) table.insert(key, index);
	};
	const bool perContact = mRequest.aggregation == MagicSearch::Aggregation::Friend;
	// Past the limit, an entry still adds its sources to a result kept; otherwise it is cut.
	const size_t limit = search->getLimitedSearch() ? search->getSearchLimit() : SIZE_MAX;
	for (const auto &[name, position] : sorted) {
		auto &entry = entries[position];
		if (perContact && entry.contact) {
			if (const auto known = byContact.constFind(entry.contact.get()); known != byContact.cend()) {
				merged[*known]->flags |= entry.flags;
				continue;
			}
		}
		const std::string_view key = keyOf(entry);
		if (!key.empty()) {
			if (const auto known = byAddress.constFind(view(key)); known != byAddress.cend()) {
				auto &kept = *merged[*known];
				kept.flags |= entry.flags;
				// A contact of a list wins over a directory's copy, whichever sorts first.
				if (!kept.contact ||
				    (entry.contact && entry.contact->getFriendList() && !kept.contact->getFriendList())) {
					kept.contact = entry.contact;
					claim(byContact, entry.contact.get(), *known);
				}
				continue;
			}
		}
		if (merged.size() >= limit) {
			cutFlags |= entry.flags;
			continue;
		}
		const size_t index = merged.size();
		bool keyed = false;
		if (entry.contact) {
			claim(byContact, entry.contact.get(), index);
			if (perContact) {
				for (const auto &address : FriendAccess::searchText(*entry.contact).addresses)
					claim(byAddress, view(address.key), index);
				// Its own key is one of them.
				keyed = entry.addressIndex >= 0;
			}
		}
		if (!key.empty() && !keyed) claim(byAddress, view(key), index);
		merged.push_back(&entry);
	}
	Entry request;
	if (typed) {
		const std::string typedKey = addressKey(*typed);
		if (const auto known = byAddress.constFind(view(typedKey)); known != byAddress.cend())
			merged[*known]->flags |= static_cast<int>(Source::Request);
		else if (merged.size() >= limit)
			cutFlags |= static_cast<int>(Source::Request);
		else {
			request = {nullptr, typed, {}, static_cast<int>(Source::Request), -1, {}, {}};
			merged.push_back(&request);
		}
	}
	for (auto *entry : merged)
		results.push_back(std::make_shared<SearchResult>(std::move(entry->contact), std::move(entry->address),
		                                                 std::move(entry->phoneNumber), entry->flags));
	return results;
}

} // namespace vantrope::internal
