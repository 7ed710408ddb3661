#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/LimitProxy.h"
#include "base/proxy/SortFilterProxy.h"

#include <QSharedPointer>

class ConferenceInfoCore;
class ConferenceInfoGui;
class ConferenceInfoList;
Q_MOC_INCLUDE("core/conference/ConferenceInfoGui.h")

// The meetings as a list view shows them: the application's one meeting list by start, today's row
// at its place, filtered on the subject and on past meetings, paged.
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

	explicit ConferenceInfoProxy(QObject *parent = nullptr);
	~ConferenceInfoProxy() override;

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

	QSharedPointer<ConferenceInfoList> mList;

	DECLARE_ABSTRACT_OBJECT
};
