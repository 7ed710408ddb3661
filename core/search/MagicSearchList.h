#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "base/proxy/HandleCache.h"
#include "base/proxy/ListProxy.h"
#include "base/thread/SafeConnection.h"
#include "core/search/FriendRowIndex.h"

#include <QHash>
#include <QSet>
#include <QSharedPointer>
#include <memory>

class CoreModel;
class FriendCore;
class FriendGui;
class MagicSearchListBridge;
class MagicSearchModel;

// The rows of one contact search, in the GUI thread: one FriendCore per
// result, replaced as a whole by each answer of its own search model, which
// MagicSearchListBridge asks and reads in the SIP thread.
class MagicSearchList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	using ModelConnection = SafeConnection<MagicSearchList, MagicSearchModel>;
	using CoreConnection = SafeConnection<MagicSearchList, CoreModel>;

	static QSharedPointer<MagicSearchList> create();
	explicit MagicSearchList(QObject *parent = nullptr);
	~MagicSearchList() override;

	void setSelf(QSharedPointer<MagicSearchList> me);

	// An empty text empties the rows without searching.
	void setSearch(const QString &text);
	QString getSearch() const;
	// No copy: read for every comparison of a sort.
	const QString &searchInGuiThread() const { return mSearchFilter; }
	int getSourceFlags() const { return mSourceFlags; }
	void setSourceFlags(int flags);
	VantropeEnums::MagicSearchAggregation getAggregationFlag() const { return mAggregationFlag; }
	void setAggregationFlag(VantropeEnums::MagicSearchAggregation flag);
	int getMaxResults() const { return mMaxResults; }
	void setMaxResults(int maxResults);
	bool getShowMe() const { return mShowMe; }
	void setShowMe(bool showMe);

	// `fresh` are the records not shown by this list before: only they are wired to it.
	void setResults(const QList<QSharedPointer<FriendCore>> &contacts, const QList<QSharedPointer<FriendCore>> &fresh);
	void add(QSharedPointer<FriendCore> contact);
	// The list follows `contact` (its removal, starring, address) for as long as the record lives.
	void connectItem(FriendCore *contact);

	// The row's record without touching its reference count: the proxies read it for every comparison.
	FriendCore *contactAt(int row) const;
	QSharedPointer<FriendCore> findFriendByAddress(const QString &address) const;
	// The row handle of `contact`, the one data() gives.
	FriendGui *getHandle(const QSharedPointer<FriendCore> &contact) const;
	int findFriendIndexByAddress(const QString &address) const;

	// What the bridge's jobs hand over, in this thread.
	// The search model, made in the SIP thread: requests are served from now on.
	void install(const std::shared_ptr<MagicSearchModel> &model);
	// The rows of an answer to request `generation`, then the phone directory's entries that no row
	// has as its default address; an answer to an earlier request is not shown.
	void showAnswer(const QList<QSharedPointer<FriendCore>> &rows, const QList<QSharedPointer<FriendCore>> &fresh,
	                const QList<QSharedPointer<FriendCore>> &directory, int generation);
	// Appends the contacts not listed yet, in one insertion; `wired` are kept records, connected already.
	void onFriendsCreated(const QList<QSharedPointer<FriendCore>> &contacts,
	                      const QList<QSharedPointer<FriendCore>> &wired);

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	QHash<int, QByteArray> roleNames() const override;

signals:
	void lSearch(QString filter, int sourceFlags, VantropeEnums::MagicSearchAggregation aggregationFlag,
	             int maxResults);
	void sourceFlagsChanged(int sourceFlags);
	void aggregationFlagChanged(VantropeEnums::MagicSearchAggregation flag);
	void maxResultsChanged(int maxResults);
	void showMeChanged(bool showMe);
	// A created contact appended as row `index`; for contacts added together, the last of them.
	void friendCreated(int index, FriendGui *data);
	void friendStarredChanged();
	// A new search, or an emptied one: the rows shown belong to the text before.
	void searchRequested();
	void resultsProcessed();
	void initialized();

private:
	// One link per list to the records' hub, for every record it wired.
	void followRecords();

	int mSourceFlags =
	    int(VantropeEnums::MagicSearchSource::Friends) | int(VantropeEnums::MagicSearchSource::LdapServers);
	VantropeEnums::MagicSearchAggregation mAggregationFlag = VantropeEnums::MagicSearchAggregation::Friend;
	int mMaxResults = -1;
	// Carried to the SIP thread with each request.
	QString mSearchFilter = QStringLiteral("*");
	bool mShowMe = false;
	HandleCache<FriendCore, FriendGui> mHandles;
	// Tells a created contact listed or not.
	FriendRowIndex mRowIndex{this};
	// The request whose answer may fill the rows. A request, or an emptied search, makes every
	// earlier answer late.
	int mGeneration = 0;
	// The records wired to this list, while they live.
	QSet<const FriendCore *> mWired;
	QWeakPointer<MagicSearchList> mSelf;
	std::shared_ptr<MagicSearchModel> mMagicSearch;
	QSharedPointer<ModelConnection> mModelConnection;
	QSharedPointer<CoreConnection> mCoreModelConnection;
	std::shared_ptr<MagicSearchListBridge> mBridge;

	DECLARE_ABSTRACT_OBJECT
};
