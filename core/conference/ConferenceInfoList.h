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
class CoreModel;
class SettingsModel;

namespace vantrope {
class ConferenceInfo;
} // namespace vantrope

// The default account's meetings, one record a row, and a null row that stands for today. Any
// event that may change which meetings there are rebuilds it whole; only a save or a deletion of
// one listed meeting is applied in place.
class ConferenceInfoList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	enum Roles { ModelDataRole = 0, SectionMonthRole, SectionWeekRole };

	static QSharedPointer<ConferenceInfoList> create();
	explicit ConferenceInfoList(QObject *parent = nullptr);
	~ConferenceInfoList() override;

	void setSelf(QSharedPointer<ConferenceInfoList> me);
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	QHash<int, QByteArray> roleNames() const override;

	// SIP thread: a record of a meeting that the default account organizes or is invited to, else null;
	// its model is made once the row is shown.
	static QSharedPointer<ConferenceInfoCore> build(const std::shared_ptr<vantrope::ConferenceInfo> &conferenceInfo);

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

signals:
	void lUpdate();
	void haveCurrentDateChanged();
	void confInfoInserted(QSharedPointer<ConferenceInfoCore> data);
	void confInfoUpdated(QSharedPointer<ConferenceInfoCore> data);
	void accountConnectedChanged(bool connected);

private:
	void requestUpdate();
	void apply(const QList<QSharedPointer<QObject>> &items);
	void empty();
	void setUpdating(bool updating);
	void followAccount(const QSharedPointer<AccountCore> &account);
	void onCurrentDateChanged();
	QDateTime dateOf(int row) const;
	// The row showing `record`'s meeting: the record itself, or the one a rebuild put in its place.
	int rowOfMeeting(const ConferenceInfoCore *record) const;

	QSharedPointer<SafeConnection<ConferenceInfoList, CoreModel>> mCoreModelConnection;
	QSharedPointer<SafeConnection<ConferenceInfoList, SettingsModel>> mSettingsModelConnection;
	QSharedPointer<AccountCore> mCurrentAccount;
	bool mHaveCurrentDate = false;
	bool mAccountConnected = false;
	HandleCache<ConferenceInfoCore, ConferenceInfoGui> mHandles;
	mutable QPointer<ConferenceInfoGui> mPlaceholderHandle;

	DECLARE_ABSTRACT_OBJECT
};
