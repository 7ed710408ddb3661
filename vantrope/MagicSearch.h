#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>

#include "vantrope/EnumLists.h"
#include "vantrope/internal/ListenerList.h"

namespace vantrope {

class Core;
class MagicSearch;
class MagicSearchListener;
class RemoteContactDirectory;
class SearchResult;

namespace internal {
class SearchRun;
struct MagicSearchAccess;
} // namespace internal
namespace directory {
class LdapClient;
}

// A contact search as the user types: the local lists, the call logs, the
// conversations, the LDAP directories and the CardDAV address books, as the
// source flags say. Results come through onSearchResultsReceived inside
// Core::iterate; a search started before the previous one answered replaces it,
// and the older one is never answered. A search of the contact lists (Friends or
// FavoriteFriends) that also asks directories answers twice: the local sources
// at once, then everything once the directories have answered.
class MagicSearch : public std::enable_shared_from_this<MagicSearch> {
public:
	enum class Aggregation { VANTROPE_ENUM_MAGIC_SEARCH_AGGREGATION(VANTROPE_LIBRARY_ENUMERATOR) };
	// Source flags, combined as bits.
	enum class Source { VANTROPE_ENUM_MAGIC_SEARCH_SOURCE(VANTROPE_LIBRARY_ENUMERATOR) };

	// Use Core::createMagicSearch.
	explicit MagicSearch(const std::shared_ptr<Core> &core);
	~MagicSearch();
	MagicSearch(const MagicSearch &) = delete;
	MagicSearch &operator=(const MagicSearch &) = delete;

	// `filter` matches names, addresses and phone numbers, in any letter case; empty
	// matches everyone. A non-empty `domain` keeps addresses of that domain ("*" any).
	// `sourceFlags` are Source bits. Aggregation Friend gives one result per contact,
	// None one per address or phone number.
	void getContactsListAsync(const std::string &filter, const std::string &domain, int sourceFlags,
	                          Aggregation aggregation);
	// The results of the last search answered, valid until the next answer.
	const std::list<std::shared_ptr<SearchResult>> &getLastSearch() const { return mLastSearch; }
	// False while the last answer holds the local sources alone and the directories are still asked.
	bool isLastSearchComplete() const { return mLastSearchComplete; }

	// A limited search gives at most the limit's number of results.
	bool getLimitedSearch() const { return mLimitedSearch; }
	void setLimitedSearch(bool limited) { mLimitedSearch = limited; }
	unsigned getSearchLimit() const { return mSearchLimit; }
	void setSearchLimit(unsigned limit) { mSearchLimit = limit; }

	void addListener(const std::shared_ptr<MagicSearchListener> &listener) { mListeners.add(listener); }
	void removeListener(const std::shared_ptr<MagicSearchListener> &listener) { mListeners.remove(listener); }

private:
	friend struct internal::MagicSearchAccess;
	void deliver(std::list<std::shared_ptr<SearchResult>> results, const std::list<Source> &cut,
	             const std::list<std::shared_ptr<RemoteContactDirectory>> &directoriesWithMore);
	// The local sources' answer, before the directories': the search goes on.
	void deliverEarly(std::list<std::shared_ptr<SearchResult>> results);

	std::weak_ptr<Core> mCore;
	bool mLimitedSearch = true;
	unsigned mSearchLimit = 30;
	std::list<std::shared_ptr<SearchResult>> mLastSearch;
	bool mLastSearchComplete = true;
	// The search under way; replaced by a newer one.
	std::shared_ptr<internal::SearchRun> mRun;
	// One client per directory, kept from a search to the next, so that a newer text supersedes an older one.
	std::map<std::shared_ptr<RemoteContactDirectory>, std::shared_ptr<directory::LdapClient>> mLdapClients;
	internal::ListenerList<MagicSearchListener> mListeners;
};

class MagicSearchListener {
public:
	virtual ~MagicSearchListener() = default;
	virtual void onSearchResultsReceived(const std::shared_ptr<MagicSearch> &magicSearch) {}
	// The directory holds more matches than its limit let through.
	virtual void onLdapHaveMoreResults(const std::shared_ptr<MagicSearch> &magicSearch,
	                                   const std::shared_ptr<RemoteContactDirectory> &directory) {}
	// The search's limit cut the results of this source.
	virtual void onMoreResultsAvailable(const std::shared_ptr<MagicSearch> &magicSearch, MagicSearch::Source source) {}
	// The search's limit cut the results.
	virtual void onResultsLimitReached(const std::shared_ptr<MagicSearch> &magicSearch) {}
};

} // namespace vantrope
