#include "vantrope/search/SearchRun.h"

#include <QString>
#include <algorithm>
#include <set>

#include "vantrope/Address.h"
#include "vantrope/CallLog.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Core.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/SearchResult.h"
#include "vantrope/directory/LdapClient.h"
#include "vantrope/internal/EventQueue.h"
#include "vantrope/internal/Log.h"

namespace vantrope::internal {

namespace {
using Source = MagicSearch::Source;

std::string lower(const std::string &text) {
	return QString::fromStdString(text).toLower().toStdString();
}

// Addresses of the same user are one result.
std::string keyOf(const Address &address) {
	return address.getUsername() + "@" + lower(address.getDomain()) + ":" + std::to_string(address.getPort());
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
	const auto &text = contact->searchText();
	const bool byName = matches(text.name);
	const bool anyDomain = mRequest.domain.empty() || mRequest.domain == "*";
	std::vector<Entry> found;
	size_t index = 0;
	for (const auto &address : contact->getAddresses()) {
		if (inDomain(address) && (byName || matches(text.addresses[index]))) found.push_back({contact, address, {}, flags, text.name});
		++index;
	}
	index = 0;
	for (const auto &number : contact->getPhoneNumbers()) {
		if (anyDomain && (byName || matches(text.phoneNumbers[index]))) found.push_back({contact, nullptr, number, flags, text.name});
		++index;
	}
	if (found.empty() && byName && anyDomain) found.push_back({contact, nullptr, {}, flags, text.name});
	if (found.empty()) return;
	if (mRequest.aggregation == MagicSearch::Aggregation::Friend) {
		// One result, at the first address that matched, else the default one.
		auto entry = found.front();
		if (!entry.address) entry.address = contact->getAddress();
		mEntries.push_back(std::move(entry));
		return;
	}
	for (auto &entry : found)
		mEntries.push_back(std::move(entry));
}

void SearchRun::addAddress(const std::shared_ptr<const Address> &address, int flags) {
	if (!address || !inDomain(address) || !matches(lower(address->asStringUriOnly() + " " + address->getDisplayName())))
		return;
	mEntries.push_back({nullptr, address, {}, flags, sortNameOf(*address)});
}

void SearchRun::readLocalSources() {
	const auto core = mCore.lock();
	for (const auto &list : core->getFriendsLists()) {
		const bool cardDav = list->getType() == FriendList::Type::CardDAV;
		if (cardDav && !wants(Source::RemoteCardDAV)) continue;
		if (!cardDav && !wants(Source::Friends) && !wants(Source::FavoriteFriends)) continue;
		for (const auto &contact : list->getFriends()) {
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
	if (!mCore.lock()) return;
	readLocalSources();
	if (wants(Source::LdapServers)) {
		mDirectoriesPending = directories.size();
		// "*" asks a directory for everyone, whatever its minimum of characters.
		const std::string text = mRequest.filter.empty() ? "*" : mRequest.filter;
		for (const auto &[directory, client] : directories) {
			client->search(text, [weak = weak_from_this(), directory](const directory::LdapSearchOutcome &outcome) {
				if (const auto self = weak.lock()) self->onDirectoryAnswered(directory, outcome);
			});
		}
	}
	if (mDirectoriesPending > 0) return;
	// Answered inside iterate, as every search is, even when nothing had to wait.
	const auto core = mCore.lock();
	core->getEventQueue()->post([weak = weak_from_this()] {
		if (const auto self = weak.lock()) self->finish();
	});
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
		mEntries.push_back({contact, address, number, static_cast<int>(Source::LdapServers), lower(found.displayName)});
	}
	if (--mDirectoriesPending == 0) finish();
}

void SearchRun::finish() {
	const auto search = mSearch.lock();
	const auto core = mCore.lock();
	if (!search || !core || search->mRun.get() != this) return;
	// What was typed, when it reads as an address nobody has.
	std::shared_ptr<const Address> typed;
	if (wants(Source::Request) && !mRequest.filter.empty()) typed = core->interpretUrl(mRequest.filter);

	// Sources merged: one result per contact (or per address), whatever found it.
	std::vector<Entry> merged;
	std::map<std::string, size_t> byAddress;
	std::map<const Friend *, size_t> byContact;
	const bool perContact = mRequest.aggregation == MagicSearch::Aggregation::Friend;
	std::stable_sort(mEntries.begin(), mEntries.end(),
	                 [](const Entry &a, const Entry &b) { return a.sortName < b.sortName; });
	for (auto &entry : mEntries) {
		if (perContact && entry.contact) {
			if (const auto known = byContact.find(entry.contact.get()); known != byContact.end()) {
				merged[known->second].flags |= entry.flags;
				continue;
			}
		}
		if (entry.address) {
			if (const auto known = byAddress.find(keyOf(*entry.address)); known != byAddress.end()) {
				auto &kept = merged[known->second];
				kept.flags |= entry.flags;
				if (!kept.contact) kept.contact = entry.contact;
				continue;
			}
		}
		const size_t index = merged.size();
		if (entry.contact) {
			byContact.emplace(entry.contact.get(), index);
			if (perContact)
				for (const auto &address : entry.contact->getAddresses())
					byAddress.emplace(keyOf(*address), index);
		}
		if (entry.address) byAddress.emplace(keyOf(*entry.address), index);
		merged.push_back(std::move(entry));
	}
	if (typed) {
		if (const auto known = byAddress.find(keyOf(*typed)); known != byAddress.end())
			merged[known->second].flags |= static_cast<int>(Source::Request);
		else
			merged.push_back({nullptr, typed, {}, static_cast<int>(Source::Request), {}});
	}

	std::list<Source> cut;
	if (search->getLimitedSearch() && merged.size() > search->getSearchLimit()) {
		std::set<int> cutFlags;
		for (size_t index = search->getSearchLimit(); index < merged.size(); ++index)
			for (int bit = 1; bit <= static_cast<int>(Source::RemoteCardDAV); bit <<= 1)
				if ((merged[index].flags & bit) && cutFlags.insert(bit).second) cut.push_back(static_cast<Source>(bit));
		merged.resize(search->getSearchLimit());
	}
	std::list<std::shared_ptr<SearchResult>> results;
	for (auto &entry : merged)
		results.push_back(std::make_shared<SearchResult>(std::move(entry.contact), std::move(entry.address),
		                                                 std::move(entry.phoneNumber), entry.flags));
	search->deliver(std::move(results), cut, mDirectoriesWithMore);
}

} // namespace vantrope::internal
