#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "base/proxy/LimitProxy.h"
#include "base/proxy/SortFilterProxy.h"
#include "core/search/MagicSearchList.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QSharedPointer>

class FriendGui;

// What a contact view binds to: the rows of one kind of contact of a search,
// local contacts first, paged. Proxies given a parent share its search.
class MagicSearchProxy : public LimitProxy, public QQmlParserStatus, public AbstractObject {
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
public:
	enum class FilteringTypes { None = 0, Favorites = 1, App = 2, Ldap = 4, CardDAV = 8, Other = 16 };
	Q_ENUM(FilteringTypes)

	class SortFilterList : public SortFilterProxy {
	public:
		SortFilterList(QAbstractItemModel *list, Qt::SortOrder order) : SortFilterProxy(list) { sort(0, order); }
		QPointer<MagicSearchProxy> mHideListProxy;
		// Filter and order again, as after a change of what decides them.
		void refresh() { invalidate(); }
		// Once per turn of the event loop, however many contacts a new list brings.
		void refreshSoon() {
			if (mRefreshPending) return;
			mRefreshPending = true;
			QMetaObject::invokeMethod(
			    this,
			    [this]() {
				    mRefreshPending = false;
				    refresh();
			    },
			    Qt::QueuedConnection);
		}
		void refilter() { invalidateFilter(); }

	protected:
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

	private:
		bool mRefreshPending = false;
	};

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
	MagicSearchProxy *getHideListProxy() const;
	void setHideListProxy(MagicSearchProxy *proxy);
	const QSharedPointer<MagicSearchList> &getList() const { return list(); }
	int getFilterType() const override;
	void setFilterType(int type) override;

	// A proxy declared in QML takes its parent's list, if it is given one, before it would make its own.
	void classBegin() override;
	void componentComplete() override;

	Q_INVOKABLE int findFriendIndexByAddress(const QString &address) const;
	Q_INVOKABLE FriendGui *findFriendByAddress(const QString &address) const;
	Q_INVOKABLE int loadUntil(const QString &address);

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

private:
	// The list in use; a proxy without one makes its own, unless its declaration is still being read.
	const QSharedPointer<MagicSearchList> &list() const;
	void setList(const QSharedPointer<MagicSearchList> &list);
	void connectHideList(SortFilterList *inner, MagicSearchProxy *hide);
	// The inner layer, over a list made first where none is yet (and the declaration is read).
	SortFilterList *inner() const;
	SortFilterList *currentLayer() const { return dynamic_cast<SortFilterList *>(sourceModel()); }

	QPointer<MagicSearchProxy> mParentProxy;
	QString mSearchText;
	// Made on first need: a proxy given a parent never makes one.
	mutable QSharedPointer<MagicSearchList> mList;
	QList<QMetaObject::Connection> mListConnections;
	bool mDeclaring = false;
	// The filter type given before there was an inner layer.
	int mPendingFilterType = 0;
	QList<QMetaObject::Connection> mHideConnections;

	DECLARE_ABSTRACT_OBJECT
};
