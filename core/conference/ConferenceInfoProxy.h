#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/LimitProxy.h"
#include "base/proxy/SortFilterProxy.h"

#include <QSharedPointer>

class ConferenceInfoCore;
class ConferenceInfoGui;
class ConferenceInfoList;
class RowGroups;
Q_MOC_INCLUDE("core/conference/ConferenceInfoGui.h")

// The meetings as a list view shows them: the application's one meeting list by start, today's row
// at its place, filtered on the subject and on past meetings, paged. Besides the list's roles, a row
// tells whether it opens a week (startsWeek: another week label than the row above's) and a day
// (startsDay: another date than the row above's, today's for today's row).
class ConferenceInfoProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(bool haveCurrentDate READ getHaveCurrentDate NOTIFY haveCurrentDateChanged)
	Q_PROPERTY(bool accountConnected READ getAccountConnected NOTIFY accountConnectedChanged)
public:
	enum ConferenceInfoFiltering { None = 0, Future = 1 };
	Q_ENUM(ConferenceInfoFiltering)

	class SortFilterList : public SortFilterProxy {
	public:
		SortFilterList(QAbstractItemModel *list, Qt::SortOrder order) : SortFilterProxy(list) { sort(0, order); }

	protected:
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const override;
	};

	enum Roles { StartsWeekRole = Qt::UserRole, StartsDayRole };

	explicit ConferenceInfoProxy(QObject *parent = nullptr);
	~ConferenceInfoProxy() override;
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	QHash<int, QByteArray> roleNames() const override;

	bool getHaveCurrentDate() const;
	bool getAccountConnected() const;

	Q_INVOKABLE void clear();
	// Filters the rows again: the placeholder and past meetings depend on the day.
	Q_INVOKABLE void invalidate();
	Q_INVOKABLE ConferenceInfoGui *getCurrentDateConfInfo(bool enableCancelledConference = false);
	Q_INVOKABLE int loadUntil(ConferenceInfoGui *confInfo);
	int loadUntil(const QSharedPointer<ConferenceInfoCore> &record);

signals:
	void haveCurrentDateChanged();
	void conferenceInfoCreated(ConferenceInfoGui *confInfo);
	void conferenceInfoUpdated(ConferenceInfoGui *confInfo);
	void accountConnectedChanged(bool connected);
	// The list took a rebuild in place (no reset tells it).
	void reloaded();

private:
	SortFilterList *sortFilterList() const;
	// The date a row shows, as the day column reads it.
	QVariant dayAt(int row) const;

	QSharedPointer<ConferenceInfoList> mList;
	RowGroups *mWeeks = nullptr;
	RowGroups *mDays = nullptr;

	DECLARE_ABSTRACT_OBJECT
};
