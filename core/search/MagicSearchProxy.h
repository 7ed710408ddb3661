#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "base/proxy/AbstractListProxy.h"
#include "core/search/MagicSearchList.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QSharedPointer>
#include <vector>

class FriendCore;
class FriendGui;
class RowGroups;

// What a contact view binds to: the rows of one kind of contact of a search,
// local contacts first, paged. Proxies given a parent share its search.
// Filtered, ordered and paged in one pass over the search's rows, and told to
// the view as exact row changes: a new answer leaves the rows that stay, and
// their items, in place. Besides the contact ("$modelData", and "modelData" for a delegate's
// required property) and whether it is local (isStored), a row tells the initial of the row above
// (previousInitial; none for the first row), so a view prints a letter where the initial changes.
class MagicSearchProxy : public AbstractListProxy<QSharedPointer<QObject>>,
                         public QQmlParserStatus,
                         public AbstractObject {
	Q_OBJECT
	Q_INTERFACES(QQmlParserStatus)
	Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
	Q_PROPERTY(QString searchText READ getSearchText WRITE setSearchText NOTIFY searchTextChanged)
	Q_PROPERTY(int sourceFlags READ getSourceFlags WRITE setSourceFlags NOTIFY sourceFlagsChanged)
	Q_PROPERTY(int maxResults READ getMaxResults WRITE setMaxResults NOTIFY maxResultsChanged)
	Q_PROPERTY(bool showMe READ getShowMe WRITE setShowMe NOTIFY showMeChanged)
	Q_PROPERTY(VantropeEnums::MagicSearchAggregation aggregationFlag READ getAggregationFlag WRITE setAggregationFlag
	               NOTIFY aggregationFlagChanged)
	Q_PROPERTY(MagicSearchProxy *parentProxy READ getParentProxy WRITE setParentProxy NOTIFY parentProxyChanged)
	Q_PROPERTY(MagicSearchProxy *hideListProxy READ getHideListProxy WRITE setHideListProxy NOTIFY hideListProxyChanged)
	Q_PROPERTY(int initialDisplayItems READ getInitialDisplayItems WRITE setInitialDisplayItems NOTIFY
	               initialDisplayItemsChanged)
	Q_PROPERTY(int maxDisplayItems READ getMaxDisplayItems WRITE setMaxDisplayItems NOTIFY maxDisplayItemsChanged)
	Q_PROPERTY(int displayItemsStep READ getDisplayItemsStep WRITE setDisplayItemsStep NOTIFY displayItemsStepChanged)
	Q_PROPERTY(bool haveMore READ getHaveMore NOTIFY haveMoreChanged)
	Q_PROPERTY(QString filterText READ getFilterText WRITE setFilterText NOTIFY filterTextChanged)
	Q_PROPERTY(int filterType READ getFilterType WRITE setFilterType NOTIFY filterTypeChanged)
public:
	enum class FilteringTypes { None = 0, Favorites = 1, App = 2, Ldap = 4, CardDAV = 8, Other = 16 };
	Q_ENUM(FilteringTypes)
	enum Roles { ContactRole = 0, IsStoredRole, PreviousInitialRole, ContactAliasRole };

	explicit MagicSearchProxy(QObject *parent = nullptr);
	~MagicSearchProxy() override;

	QString getSearchText() const { return mSearchText; }
	void setSearchText(const QString &text);
	int getSourceFlags() const { return list()->getSourceFlags(); }
	void setSourceFlags(int flags) { list()->setSourceFlags(flags); }
	int getMaxResults() const { return list()->getMaxResults(); }
	void setMaxResults(int maxResults);
	bool getShowMe() const { return list()->getShowMe(); }
	void setShowMe(bool showMe);
	VantropeEnums::MagicSearchAggregation getAggregationFlag() const { return list()->getAggregationFlag(); }
	void setAggregationFlag(VantropeEnums::MagicSearchAggregation flag) { list()->setAggregationFlag(flag); }
	MagicSearchProxy *getParentProxy() const { return mParentProxy; }
	Q_INVOKABLE void setParentProxy(MagicSearchProxy *proxy);
	MagicSearchProxy *getHideListProxy() const { return mHideListProxy; }
	void setHideListProxy(MagicSearchProxy *proxy);
	const QSharedPointer<MagicSearchList> &getList() const { return list(); }
	int getFilterType() const { return mFilterType; }
	void setFilterType(int type);
	QString getFilterText() const { return mFilterText; }
	void setFilterText(const QString &text);

	int getInitialDisplayItems() const { return mInitialDisplayItems; }
	void setInitialDisplayItems(int value);
	int getMaxDisplayItems() const { return mMaxDisplayItems; }
	void setMaxDisplayItems(int value);
	int getDisplayItemsStep() const { return mDisplayItemsStep; }
	void setDisplayItemsStep(int value);
	bool getHaveMore() const { return getCount() < mAcceptedCount; }
	// Grows the page by one step, never past the rows available. An unlimited
	// page already shows every row and stays as it is.
	Q_INVOKABLE void displayMore();
	Q_INVOKABLE QVariant getAt(int index) const;
	Q_INVOKABLE QVariantList getAll() const;

	// A proxy declared in QML takes its parent's list, if it is given one, before it would make its own.
	void classBegin() override;
	void componentComplete() override;

	// The row of `address` among every row this proxy accepts, paged or not; -1 when it has none.
	Q_INVOKABLE int findFriendIndexByAddress(const QString &address) const;
	Q_INVOKABLE FriendGui *findFriendByAddress(const QString &address) const;
	Q_INVOKABLE int loadUntil(const QString &address);

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	QHash<int, QByteArray> roleNames() const override;

signals:
	void searchTextChanged();
	void sourceFlagsChanged(int sourceFlags);
	void maxResultsChanged(int maxResults);
	void showMeChanged(bool showMe);
	void aggregationFlagChanged(VantropeEnums::MagicSearchAggregation aggregationFlag);
	void parentProxyChanged();
	void hideListProxyChanged();
	void forceUpdate();
	void localFriendCreated(int index);
	void initialized();
	void resultsProcessed();
	// The shared search was asked for new rows: the rows shown stay until its answer.
	void searchRequested();
	void initialDisplayItemsChanged();
	void maxDisplayItemsChanged();
	void displayItemsStepChanged();
	void haveMoreChanged();
	void filterTypeChanged(int filterType);
	void filterTextChanged();

private:
	// A row of the search this proxy accepts, with its place there (equal names keep it).
	struct Accepted {
		FriendCore *contact;
		int row;
	};

	// The list in use; a proxy without one makes its own, unless its declaration is still being read.
	const QSharedPointer<MagicSearchList> &list() const;
	void setList(const QSharedPointer<MagicSearchList> &list);
	void connectHideList(MagicSearchProxy *hide);
	bool accepts(const FriendCore *contact) const;
	bool before(const Accepted &left, const Accepted &right) const;
	// The place of `contact`, row `row` of the search, among the rows accepted.
	int rankOf(FriendCore *contact, int row) const;
	// Whether a row this proxy accepts shows `address`: a hide list's question.
	bool acceptsAddress(const QString &address) const;
	// Filters, orders and pages the search's rows again and tells the view what moved. While the
	// search applies an answer, once at its end.
	void refresh();
	// The same, for another page over rows that have not changed.
	void repage();
	// The page becomes `items`, told as exact changes.
	void applyPage(const QList<QSharedPointer<QObject>> &items);
	void onSourceRowsInserted();

	QPointer<MagicSearchProxy> mParentProxy;
	QPointer<MagicSearchProxy> mHideListProxy;
	QString mSearchText;
	QString mFilterText;
	int mFilterType = 0;
	int mInitialDisplayItems = -1;
	// Negative: no limit.
	int mMaxDisplayItems = -1;
	int mDisplayItemsStep = 5;
	// Rows accepted, paged or not.
	int mAcceptedCount = 0;
	// The rows accepted, the first `mOrdered` of them in order; kept while the search's rows and
	// what decides their order stay, so a page that grows orders only what it adds.
	std::vector<Accepted> mOrder;
	int mOrdered = 0;
	bool mOrderValid = false;
	RowGroups *mInitials = nullptr;
	// Made on first need: a proxy given a parent never makes one.
	mutable QSharedPointer<MagicSearchList> mSearch;
	QList<QMetaObject::Connection> mListConnections;
	QList<QMetaObject::Connection> mHideConnections;
	bool mDeclaring = false;

	DECLARE_ABSTRACT_OBJECT
};
