#pragma once

#include <list>
#include <memory>
#include <utility>

#include "vantrope/MagicSearch.h"

namespace vantrope::internal {

// What a search run asks of its search; the search answers its listeners itself.
struct MagicSearchAccess {
	// Whether `run` is the search's current one: a run a newer one replaced is never answered.
	static bool runs(const MagicSearch &search, const SearchRun *run) { return search.mRun.get() == run; }
	static void deliverEarly(MagicSearch &search, std::list<std::shared_ptr<SearchResult>> results) {
		search.deliverEarly(std::move(results));
	}
	static void deliver(MagicSearch &search, std::list<std::shared_ptr<SearchResult>> results,
	                    const std::list<MagicSearch::Source> &cut,
	                    const std::list<std::shared_ptr<RemoteContactDirectory>> &directoriesWithMore) {
		search.deliver(std::move(results), cut, directoriesWithMore);
	}
	// The early answer, taken back to be handed over as the whole one.
	static std::list<std::shared_ptr<SearchResult>> takeLastSearch(MagicSearch &search) {
		return std::exchange(search.mLastSearch, {});
	}
};

} // namespace vantrope::internal
