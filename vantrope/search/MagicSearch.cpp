/*
 * Runs one contact search at a time and passes its results to the listeners.
 * getContactsListAsync() cancels the directory clients, builds a fresh run and starts it; the run
 * later comes back through deliverEarly(), if it shows local results first, and then deliver().
 * Directory clients outlive a run and are kept per directory for the next search.
 */
#include "vantrope/MagicSearch.h"

#include <QString>
#include <utility>

#include "vantrope/Core.h"
#include "vantrope/RemoteContactDirectory.h"
#include "vantrope/SearchResult.h"
#include "vantrope/directory/LdapClient.h"
#include "vantrope/search/SearchRun.h"

namespace vantrope {

MagicSearch::MagicSearch(const std::shared_ptr<Core> &core) : mCore(core) {}

MagicSearch::~MagicSearch() = default;

void MagicSearch::getContactsListAsync(const std::string &filter, const std::string &domain, int sourceFlags,
                                       Aggregation aggregation) {
	const auto core = mCore.lock();
	if (!core) return;
	// The older search, if still running, is never answered.
	for (const auto &[directory, client] : mLdapClients)
		client->cancel();
	std::map<std::shared_ptr<RemoteContactDirectory>, std::shared_ptr<directory::LdapClient>> directories;
	if (sourceFlags & static_cast<int>(Source::LdapServers)) {
		for (const auto &directory : core->getRemoteContactDirectories()) {
			if (directory->getType() != RemoteContactDirectory::Type::Ldap || !directory->enabled()) continue;
			// Creates an empty slot the first time a directory is seen, filled just below; later
			// searches reuse the client.
			auto &client = mLdapClients[directory];
			if (!client) client = std::make_shared<directory::LdapClient>(core, directory);
			directories.emplace(directory, client);
		}
	}
	// Directories the core no longer has.
	std::erase_if(mLdapClients, [&](const auto &entry) {
		const auto held = core->getRemoteContactDirectories();
		return std::find(held.begin(), held.end(), entry.first) == held.end();
	});
	// The filter is kept twice, lower case for matching and as typed: "Bob" gives "bob" and "Bob".
	internal::SearchRun::Request request{QString::fromStdString(filter).toLower().toStdString(), filter, domain,
	                                     sourceFlags, aggregation};
	mRun = std::make_shared<internal::SearchRun>(shared_from_this(), core, std::move(request));
	const auto run = mRun;
	run->start(directories);
}

void MagicSearch::deliver(std::list<std::shared_ptr<SearchResult>> results, const std::list<Source> &cut,
                          const std::list<std::shared_ptr<RemoteContactDirectory>> &directoriesWithMore) {
	// The caller must hold the run itself: directoriesWithMore refers to a member of it and is
	// still read below. SearchRun's callbacks do so with their locked pointer.
	mRun.reset();
	// The answer before is let go once the listeners have this one: over a large address book,
	// freeing it first kept them waiting for milliseconds.
	const auto previous = std::exchange(mLastSearch, std::move(results));
	mLastSearchComplete = true;
	const auto self = shared_from_this();
	mListeners.notify([&](MagicSearchListener &listener) {
		listener.onSearchResultsReceived(self);
		for (const auto &directory : directoriesWithMore)
			listener.onLdapHaveMoreResults(self, directory);
		for (const auto source : cut)
			listener.onMoreResultsAvailable(self, source);
		if (!cut.empty()) listener.onResultsLimitReached(self);
	});
}

void MagicSearch::deliverEarly(std::list<std::shared_ptr<SearchResult>> results) {
	const auto previous = std::exchange(mLastSearch, std::move(results));
	// The run stays in place, as its whole answer is still to come through deliver().
	mLastSearchComplete = false;
	const auto self = shared_from_this();
	mListeners.notify([&](MagicSearchListener &listener) { listener.onSearchResultsReceived(self); });
}

} // namespace vantrope
