#pragma once

#include "app/abstract/AbstractObject.h"
#include "model/listener/Listener.h"
#include "vantrope/MagicSearch.h"

#include <QObject>
#include <QString>
#include <list>
#include <memory>

namespace vantrope {
class SearchResult;
}

// One contact search of the library in the SIP thread. Stand-in until the
// contacts search lands: the search itself and its results, without the
// caching of the found contacts.
class MagicSearchModel : public Listener<vantrope::MagicSearch, vantrope::MagicSearchListener>,
                         public vantrope::MagicSearchListener,
                         public AbstractObject {
	Q_OBJECT
public:
	explicit MagicSearchModel(const std::shared_ptr<vantrope::MagicSearch> &search);

	// Searches `filter` (lower-cased; "*" for everyone) in the `sources` bits; a maximum of 0 or less: no limit.
	void search(const QString &filter, int sources, int aggregation, int maxResults);
	void setMaxResults(int maxResults);
	QString getLastFilter() const { return mLastFilter; }

signals:
	void searchResultsReceived(const std::list<std::shared_ptr<vantrope::SearchResult>> &results);

private:
	void onSearchResultsReceived(const std::shared_ptr<vantrope::MagicSearch> &search) override;

	QString mLastFilter;

	DECLARE_ABSTRACT_OBJECT
};
