#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "base/proxy/HandleCache.h"
#include "base/proxy/ListProxy.h"
#include "base/thread/SafeConnection.h"
#include "core/search/FriendRowIndex.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSharedPointer>
#include <list>
#include <memory>

class CoreModel;
class FriendCore;
class FriendGui;
class FriendModel;
class MagicSearchModel;

namespace vantrope {
class Account;
class Friend;
class SearchResult;
} // namespace vantrope

// The rows of one contact search, in the GUI thread: one FriendCore per
// result, replaced as a whole by each answer of its own search model.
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
	// GUI thread only, where the text is written: no lock, no copy (read for every comparison of a sort).
	const QString &searchInGuiThread() const { return mSearchFilter; }
	int getSourceFlags() const { return mSourceFlags; }
	void setSourceFlags(int flags);
	VantropeEnums::MagicSearchAggregation getAggregationFlag() const { return mAggregationFlag; }
	void setAggregationFlag(VantropeEnums::MagicSearchAggregation flag);
	int getMaxResults() const { return mMaxResults; }
	void setMaxResults(int maxResults);
	bool getShowMe() const;
	void setShowMe(bool showMe);

	// SIP thread: the rows of one answer to request `generation`, handed to the GUI thread through `connection`.
	void onSearchResults(const std::list<std::shared_ptr<vantrope::SearchResult>> &results, int generation,
	                     const QWeakPointer<ModelConnection> &connection);
	// SIP thread: the entries of the account's phone directory that match the search and are not listed yet.
	void addDirectoryEntries(QList<QSharedPointer<FriendCore>> &rows,
	                         const std::shared_ptr<vantrope::Account> &account);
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
	// SIP thread: the kept records that answer `answer` left out and that are not to be kept.
	void forgetRecordsLeftOut(int answer);
	void install(const std::shared_ptr<MagicSearchModel> &model);
	// SIP thread: the records of contacts created elsewhere, handed to onFriendsCreated.
	void onContactsCreated(const std::list<std::shared_ptr<vantrope::Friend>> &contacts,
	                       const QWeakPointer<CoreConnection> &connection);
	// Appends the contacts not listed yet, in one insertion; `wired` are kept records, connected already.
	void onFriendsCreated(const QList<QSharedPointer<FriendCore>> &contacts,
	                      const QList<QSharedPointer<FriendCore>> &wired);

	int mSourceFlags =
	    int(VantropeEnums::MagicSearchSource::Friends) | int(VantropeEnums::MagicSearchSource::LdapServers);
	VantropeEnums::MagicSearchAggregation mAggregationFlag = VantropeEnums::MagicSearchAggregation::Friend;
	int mMaxResults = -1;
	// Written here, read by the SIP thread when an answer comes.
	mutable QMutex mSharedMutex;
	QString mSearchFilter = QStringLiteral("*");
	bool mShowMe = false;
	HandleCache<FriendCore, FriendGui> mHandles;
	// Tells a created contact listed or not.
	FriendRowIndex mRowIndex{this};
	// GUI thread: the request whose answer may fill the rows. A request, or an emptied search,
	// makes every earlier answer late.
	int mGeneration = 0;
	// SIP thread: the request the search model was last given.
	int mIssuedGeneration = 0;
	// SIP thread: the records of the last answer, and of the stored contacts of earlier answers
	// still in their lists, by contact. A keystroke mostly finds the same contacts again: their
	// records (model, listener, wiring) are kept rather than made anew, and are wired to this list
	// for as long as they live. The last answer's contacts are listed: when they are announced as
	// created, they need no record.
	struct KeptRecord {
		QSharedPointer<FriendCore> record;
		// The record's model, which lives as long as the record.
		const FriendModel *model = nullptr;
		bool isStored = false;
		int sourceFlags = 0;
		// The answer that last listed it.
		int answer = 0;
	};
	QHash<const vantrope::Friend *, KeptRecord> mKeptRecords;
	// SIP thread: the answers made so far; the last one is the one shown.
	int mAnswers = 0;
	// SIP thread: the rows last sent to the GUI thread, and the request they answered.
	QList<QSharedPointer<FriendCore>> mPostedRows;
	int mPostedGeneration = 0;
	// GUI thread: the records wired to this list, while they live.
	QSet<const FriendCore *> mWired;
	QWeakPointer<MagicSearchList> mSelf;
	std::shared_ptr<MagicSearchModel> mMagicSearch;
	QSharedPointer<ModelConnection> mModelConnection;
	QSharedPointer<CoreConnection> mCoreModelConnection;

	DECLARE_ABSTRACT_OBJECT
};
