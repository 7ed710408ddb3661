#include "model/search/MagicSearchModel.h"

#include "app/LogCategories.h"
#include "app/thread/Thread.h"
#include "model/setting/SettingsModel.h"
#include "tool/Utils.h"
#include "vantrope/SearchResult.h"

DEFINE_ABSTRACT_OBJECT(MagicSearchModel)

namespace {
constexpr int kLdapServers = 4;
constexpr int kRemoteCardDav = 128;
} // namespace

MagicSearchModel::MagicSearchModel(const std::shared_ptr<vantrope::MagicSearch> &search) : Listener(search) {
	Thread::checkSipThread(getClassName());
}

void MagicSearchModel::setMaxResults(int maxResults) {
	mMonitor->setLimitedSearch(maxResults > 0);
	if (maxResults > 0) mMonitor->setSearchLimit(static_cast<unsigned>(maxResults));
}

void MagicSearchModel::search(const QString &filter, int sources, int aggregation, int maxResults) {
	mLastFilter = filter.toLower();
	setMaxResults(maxResults);
	auto settings = SettingsModel::getInstance();
	const int cardDavMinimum = settings ? settings->getCardDAVMinCharResearch() : 0;
	if (mLastFilter.isEmpty() || mLastFilter == QStringLiteral("*")) {
		if (!settings || !settings->getSyncLdapContacts()) sources &= ~kLdapServers;
		if (cardDavMinimum > 0) sources &= ~kRemoteCardDav;
	}
	if (mLastFilter.size() < cardDavMinimum) sources &= ~kRemoteCardDav;
	qCInfo(lcCall).noquote() << log(QString("Searching %1 from %2 with limit %3").arg(mLastFilter).arg(sources).arg(maxResults));
	mMonitor->getContactsListAsync(mLastFilter == QStringLiteral("*") ? std::string()
	                                                                   : Utils::qStringToCppString(mLastFilter),
	                               std::string(), sources, static_cast<vantrope::MagicSearch::Aggregation>(aggregation));
}

void MagicSearchModel::onSearchResultsReceived(const std::shared_ptr<vantrope::MagicSearch> &search) {
	const auto results = search->getLastSearch();
	qCInfo(lcCall).noquote() << log(QString("SDK send callback: onSearchResultsReceived : %1 results.").arg(results.size()));
	emit searchResultsReceived(results);
}
