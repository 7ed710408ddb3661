#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "model/listener/Listener.h"
#include "vantrope/MagicSearch.h"

#include <QObject>
#include <QString>
#include <list>
#include <memory>

namespace vantrope {
class Friend;
class FriendList;
class SearchResult;
} // namespace vantrope

// One contact search of the SIP library, in the SIP thread: starts searches
// under the application's rules for remote directories, announces the results,
// caches the contacts found and copies LDAP contacts into "ldap_friends".
class MagicSearchModel : public Listener<vantrope::MagicSearch, vantrope::MagicSearchListener>,
                         public vantrope::MagicSearchListener,
                         public AbstractObject {
	Q_OBJECT
public:
	using Results = std::list<std::shared_ptr<vantrope::SearchResult>>;

	explicit MagicSearchModel(const std::shared_ptr<vantrope::MagicSearch> &search, QObject *parent = nullptr);
	~MagicSearchModel() override;

	// `maxResults` of 0 or less: no limit. The answer comes through searchResultsReceived.
	void search(const QString &filter, int sourceFlags, int aggregation, int maxResults);
	void setMaxResults(int maxResults);
	int getMaxResults() const;
	QString getLastSearch() const { return mLastSearch; }
	void updateFriendListWithFriend(const std::shared_ptr<vantrope::Friend> &contact,
	                                const std::shared_ptr<vantrope::FriendList> &friendList);

	void onSearchResultsReceived(const std::shared_ptr<vantrope::MagicSearch> &magicSearch) override;
	void onMoreResultsAvailable(const std::shared_ptr<vantrope::MagicSearch> &magicSearch,
	                            vantrope::MagicSearch::Source source) override;

signals:
	void maxResultsChanged(int maxResults);
	void searchResultsReceived(const std::list<std::shared_ptr<vantrope::SearchResult>> &results);

private:
	// True when `contact` joined the list as a new member, which is then to be announced.
	bool addToFriendList(const std::shared_ptr<vantrope::Friend> &contact,
	                     const std::shared_ptr<vantrope::FriendList> &friendList);

	QString mLastSearch;

	DECLARE_ABSTRACT_OBJECT
};
