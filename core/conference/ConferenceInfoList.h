#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/HandleCache.h"
#include "base/proxy/ListProxy.h"
#include "base/thread/SafeConnection.h"

#include <QDateTime>
#include <QPointer>
#include <QSharedPointer>
#include <memory>

class AccountCore;
class ConferenceInfoCore;
class ConferenceInfoGui;
class ConferenceInfoListBridge;
class CoreModel;
class SettingsModel;

// The default account's meetings, one record a row, and a null row that stands for today. Any
// event that may change which meetings there are rebuilds it from the SIP thread
// (ConferenceInfoListBridge), applied row by row, keyed by the meetings' addresses; a save or a
// deletion of one listed meeting is applied in place.
class ConferenceInfoList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	// The "$…" names are the views' contract; a delegate's required properties read the same roles
	// under the identifier names.
	enum Roles { ModelDataRole = 0, SectionMonthRole, SectionWeekRole, ModelDataAliasRole, SectionWeekAliasRole };

	static QSharedPointer<ConferenceInfoList> create();
	explicit ConferenceInfoList(QObject *parent = nullptr);
	~ConferenceInfoList() override;

	void setSelf(QSharedPointer<ConferenceInfoList> me);
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	QHash<int, QByteArray> roleNames() const override;

	// The record of a row, null for today's row or out of range; no reference taken, for the sort and
	// the filter, which read thousands.
	ConferenceInfoCore *meetingAt(int row) const;
	QSharedPointer<ConferenceInfoCore> getCurrentDateConfInfo(bool enableCancelledConference = false) const;
	int getCurrentDateIndex() const;
	bool getHaveCurrentDate() const { return mHaveCurrentDate; }
	bool getAccountConnected() const { return mAccountConnected; }
	void setHaveCurrentDate(bool have);
	void setAccountConnected(bool connected);
	void updateHaveCurrentDate();
	void connectItem(const QSharedPointer<ConferenceInfoCore> &item);

	// "October", or "October 2023" for another year.
	static QString monthSection(const QDateTime &date);
	// The part of the week (from Monday) that lies in the date's month: "28-31 Oct".
	static QString weekSection(const QDate &date);

	// What the bridge's jobs hand over, in this thread.
	// The default account whose changes call for a rebuild.
	void followAccount(const QSharedPointer<AccountCore> &account);
	// The rows of a rebuild: the placeholder, then the meetings.
	void showMeetings(const QList<QSharedPointer<QObject>> &items);
	// No registered default account: no rows.
	void showOffline();

signals:
	void lUpdate();
	void haveCurrentDateChanged();
	void confInfoInserted(QSharedPointer<ConferenceInfoCore> data);
	void confInfoUpdated(QSharedPointer<ConferenceInfoCore> data);
	void accountConnectedChanged(bool connected);
	// A rebuild is in place; its rows came as inserts, removals and changes, not as a reset.
	void reloaded();
	// A listed meeting's start moved (an edit under way moves no row): the rows around it may group
	// otherwise.
	void meetingDateChanged(ConferenceInfoCore *record);

private:
	void requestUpdate();
	void apply(const QList<QSharedPointer<QObject>> &items);
	void empty();
	void setUpdating(bool updating);
	void onCurrentDateChanged();
	QDateTime dateOf(int row) const;
	// The row showing `record`'s meeting: the record itself, or the one a rebuild put in its place.
	int rowOfMeeting(const ConferenceInfoCore *record) const;

	QSharedPointer<SafeConnection<ConferenceInfoList, CoreModel>> mCoreModelConnection;
	std::shared_ptr<ConferenceInfoListBridge> mBridge;
	QSharedPointer<SafeConnection<ConferenceInfoList, SettingsModel>> mSettingsModelConnection;
	QSharedPointer<AccountCore> mCurrentAccount;
	bool mHaveCurrentDate = false;
	bool mAccountConnected = false;
	HandleCache<ConferenceInfoCore, ConferenceInfoGui> mHandles;
	mutable QPointer<ConferenceInfoGui> mPlaceholderHandle;

	DECLARE_ABSTRACT_OBJECT
};
