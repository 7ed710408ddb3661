#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vantrope/MagicSearch.h"

namespace vantrope {
class Address;
class Friend;
class FriendList;
} // namespace vantrope

namespace vantrope::directory {
class LdapClient;
struct LdapSearchOutcome;
} // namespace vantrope::directory

namespace vantrope::internal {

// One search of a MagicSearch: the local sources read at once, the LDAP
// directories asked in their own threads, then everything merged, ordered,
// limited and handed to the search inside Core::iterate, unless a newer search
// replaced this one meanwhile. While directories are asked, a search of the
// local contact lists hands their results over first, so that they never wait
// for a server.
class SearchRun : public std::enable_shared_from_this<SearchRun> {
public:
	struct Request {
		// Lower case.
		std::string filter;
		// As typed: the user part of a SIP address keeps its case.
		std::string typed;
		std::string domain;
		int flags = 0;
		MagicSearch::Aggregation aggregation = MagicSearch::Aggregation::Friend;
	};

	SearchRun(const std::shared_ptr<MagicSearch> &search, const std::shared_ptr<Core> &core, Request request);
	// Reads the local sources and asks the directories, each through its client.
	void
	start(const std::map<std::shared_ptr<RemoteContactDirectory>, std::shared_ptr<directory::LdapClient>> &directories);

	// Addresses of the same user are one result: the key that tells them.
	static std::string addressKey(const Address &address);

private:
	// The order and the keys of an entry with a contact come from the contact's
	// search text, made once per change of it: a search copies no text per contact.
	struct Entry {
		std::shared_ptr<Friend> contact;
		std::shared_ptr<const Address> address;
		std::string phoneNumber;
		int flags = 0;
		// Of `address` among the contact's addresses; -1 for an address alone.
		int addressIndex = -1;
		// Of an address alone: lower case, for the order, and its key.
		std::string sortName;
		std::string key;
	};

	bool wants(MagicSearch::Source source) const { return (mRequest.flags & static_cast<int>(source)) != 0; }
	// The user's own contacts are shown at once; a look-up of the directories alone waits for them.
	bool answersEarly() const {
		return wants(MagicSearch::Source::Friends) || wants(MagicSearch::Source::FavoriteFriends);
	}
	bool matches(const std::string &lowerText) const;
	bool inDomain(const std::shared_ptr<const Address> &address) const;
	// A contact's entries, as the aggregation says; none when nothing of it matches.
	void addContact(const std::shared_ptr<Friend> &contact, int flags);
	// An address alone (a call log, a conversation, what was typed).
	void addAddress(const std::shared_ptr<const Address> &address, int flags);
	void readLocalSources();
	void onDirectoryAnswered(const std::shared_ptr<RemoteContactDirectory> &directory,
	                         const directory::LdapSearchOutcome &outcome);
	bool isCurrent(const std::shared_ptr<MagicSearch> &search) const;
	// Merged, ordered and limited; `cutFlags` gets the sources of the entries the limit left out.
	std::list<std::shared_ptr<SearchResult>> merge(std::vector<Entry> entries, int &cutFlags) const;
	// The local sources' entries handed over, if this run is still the search's current one.
	void answerEarly();
	// Every entry handed over, if this run is still the search's current one.
	void finish();

	std::weak_ptr<MagicSearch> mSearch;
	std::weak_ptr<Core> mCore;
	Request mRequest;
	std::vector<Entry> mEntries;
	// The first entries: those of the local sources.
	size_t mLocalEntries = 0;
	size_t mDirectoriesPending = 0;
	// The local entries were handed over, and the sources they left out.
	bool mAnsweredEarly = false;
	int mEarlyCutFlags = 0;
	std::list<std::shared_ptr<RemoteContactDirectory>> mDirectoriesWithMore;
};

} // namespace vantrope::internal
