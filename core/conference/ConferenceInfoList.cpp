/*
 * Keeps the rows of the meeting list in the GUI thread and rebuilds them through a bridge that
 * reads the account elsewhere. Requests for a rebuild meet in lUpdate, which leads to
 * requestUpdate; the bridge's loadMeetings then answers with showMeetings or showOffline, and
 * either one ends the update. mIsUpdating spans that round trip, so that one rebuild runs at a
 * time. A null entry in mList is today's placeholder, and the lookups, sections and date checks
 * all have to allow for it. setSelf must run once a shared pointer exists, before any rebuild can
 * be asked for.
 */
#include "core/conference/ConferenceInfoList.h"

#include "base/thread/Bridge.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/DateWatcher.h"
#include "core/GuiThread.h"
#include "core/account/AccountCore.h"
#include "core/conference/ConferenceInfoCore.h"
#include "core/conference/ConferenceInfoGui.h"
#include "core/conference/ConferenceInfoListBridge.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"

#include <QHash>
#include <QJSEngine>
#include <QLocale>

DEFINE_ABSTRACT_OBJECT(ConferenceInfoList)

namespace {
using Connection = SafeConnection<ConferenceInfoList, CoreModel>;

// Gives null for the placeholder. The row must be within the list, as at() does no checking of its
// own in a release build.
QSharedPointer<ConferenceInfoCore> recordAt(const QList<QSharedPointer<QObject>> &list, int row) {
	return list.at(row).objectCast<ConferenceInfoCore>();
}
} // namespace

QSharedPointer<ConferenceInfoList> ConferenceInfoList::create() {
	// The last reference may be dropped in another thread, so deletion goes through
	// ThreadSanitizer rather than a plain delete. setSelf comes after construction because the
	// connections need this shared pointer.
	QSharedPointer<ConferenceInfoList> list(new ConferenceInfoList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	list->setSelf(list);
	return list;
}

ConferenceInfoList::ConferenceInfoList(QObject *parent) : ListProxy(parent) {
	Thread::checkMainThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	mHandles.follow(this);
	if (auto *date = DateWatcher::getInstance())
		connect(date, &DateWatcher::currentDateChanged, this, &ConferenceInfoList::onCurrentDateChanged);
}

ConferenceInfoList::~ConferenceInfoList() {
	Thread::checkMainThread("~" + getClassName());
	mCoreModelConnection.reset();
	mCurrentAccount.reset();
	mSettingsModelConnection.reset();
}

void ConferenceInfoList::setSelf(QSharedPointer<ConferenceInfoList> me) {
	auto coreModel = CoreModel::getInstance();
	// Without a core model nothing is connected and the list stays empty; requestUpdate then stops
	// at its own check of the connection.
	if (!coreModel) return;
	mCoreModelConnection = Connection::create(me, coreModel);
	auto bridge = makeBridge<ConferenceInfoListBridge>(mCoreModelConnection.toWeakRef());
	mBridge = bridge;
	// Connected before the first lUpdate below, which would otherwise start nothing.
	connect(this, &ConferenceInfoList::lUpdate, this, &ConferenceInfoList::requestUpdate, Qt::AutoConnection);
	using Bridge = ConferenceInfoListBridge;
	mCoreModelConnection->connectModelSignal(
	    &CoreModel::conferenceInfoReceived,
	    onBridge(bridge, [](Bridge &bridge, const std::shared_ptr<vantrope::Core> &,
	                        const std::shared_ptr<const vantrope::ConferenceInfo> &info) {
		    bridge.onConferenceInfoReceived(info);
	    }));
	mCoreModelConnection->connectModelSignal(
	    &CoreModel::defaultAccountChanged, onBridge(bridge, [](Bridge &bridge, const std::shared_ptr<vantrope::Core> &,
	                                                           const std::shared_ptr<vantrope::Account> &account) {
		    bridge.onDefaultAccountChanged(account);
	    }));
	// The account is asked for before the first rebuild, so that its later registration can
	// trigger another one if it is not registered yet.
	toBridge(mCoreModelConnection, mBridge, [](ConferenceInfoListBridge &bridge) { bridge.readAccount(); });
	if (auto settings = SettingsModel::getInstance()) {
		mSettingsModelConnection = SafeConnection<ConferenceInfoList, SettingsModel>::create(me, settings);
		// loadMeetings reads the same meetings whatever this setting says; the proxy's filter is
		// what hides the past ones.
		connect(settings.get(), &SettingsModel::showPastMeetingsChanged, this, &ConferenceInfoList::lUpdate);
	}
	emit lUpdate();
}

// Drops every connection from the former account to this list first, so that an account no longer
// the default causes no rebuild. A null account just leaves nothing followed.
void ConferenceInfoList::followAccount(const QSharedPointer<AccountCore> &account) {
	if (mCurrentAccount) disconnect(mCurrentAccount.get(), nullptr, this, nullptr);
	mCurrentAccount = account;
	if (!account) return;
	connect(account.get(), &AccountCore::registrationStateChanged, this, &ConferenceInfoList::lUpdate);
	connect(account.get(), &AccountCore::conferenceInformationUpdated, this, &ConferenceInfoList::lUpdate);
}

void ConferenceInfoList::requestUpdate() {
	if (mIsUpdating) {
		// However many come meanwhile, one more rebuild follows this one.
		connect(this, &ListProxy::isUpdatingChanged, this, [this]() {
			if (mIsUpdating) return;
			// Removes all the waiting lambdas at once: with three requests made during an update,
			// the first lambda to run disconnects the three and emits a single lUpdate.
			disconnect(this, &ListProxy::isUpdatingChanged, this, nullptr);
			emit lUpdate();
		});
		return;
	}
	// Checked before the flag is raised: with no connection no answer would come to lower it, and
	// each later request would wait forever.
	if (!mCoreModelConnection) return;
	setUpdating(true);
	toBridge(mCoreModelConnection, mBridge, [](ConferenceInfoListBridge &bridge) { bridge.loadMeetings(); });
}

void ConferenceInfoList::showMeetings(const QList<QSharedPointer<QObject>> &items) {
	setAccountConnected(true);
	apply(items);
}

void ConferenceInfoList::showOffline() {
	setAccountConnected(false);
	empty();
}

// Merges a fresh set of rows into the shown one. With today, A (wired) and B (not wired) listed,
// and today, A', B' and C' coming in, the result is today, A, B' and C'.
void ConferenceInfoList::apply(const QList<QSharedPointer<QObject>> &items) {
	Thread::checkMainThread(getClassName());
	// A rebuild comes for any change and mostly changes nothing: announced as a reset, it threw the
	// views back to their top and made every row, the selection and the details anew. A meeting that
	// stays keeps the record QML was given, which follows its meeting; a record never shown is
	// replaced by the fresh one.
	QHash<QString, QSharedPointer<QObject>> shown;
	for (const auto &item : std::as_const(mList))
		if (const auto record = item.objectCast<ConferenceInfoCore>(); record && record->isWired())
			shown.insert(record->getUri(), item);
	QList<QSharedPointer<QObject>> rows;
	rows.reserve(items.size());
	for (const auto &item : items) {
		const auto record = item.objectCast<ConferenceInfoCore>();
		// Matched by address, not by pointer, since the bridge makes new records for each rebuild.
		// The placeholder has no record and passes through as it is.
		const auto kept = record ? shown.value(record->getUri()) : nullptr;
		rows << (kept ? kept : item);
	}
	// A record that leaves keeps its connections: a panel may still hold it, and its save or its
	// deletion reaches its meeting's row (rowOfMeeting).
	reloadItems(rows, &ConferenceInfoCore::getUri);
	// Only records new to the list are connected. A kept one has its connections from the rebuild
	// that brought it in, and a second set would handle each save and removal twice.
	for (const auto &item : std::as_const(rows))
		if (const auto record = item.objectCast<ConferenceInfoCore>(); record && !shown.contains(record->getUri()))
			connectItem(record);
	updateHaveCurrentDate();
	// Lowered once the rows are in place, because a waiting request starts the next rebuild from
	// within this call.
	setUpdating(false);
	emit reloaded();
}

// Removes the placeholder too, so an offline list has no rows at all. The update ends here as
// well, or no further request would get through.
void ConferenceInfoList::empty() {
	beginResetModel();
	mList.clear();
	endResetModel();
	setUpdating(false);
}

void ConferenceInfoList::setUpdating(bool updating) {
	if (mIsUpdating == updating) return;
	mIsUpdating = updating;
	emit isUpdatingChanged();
}

void ConferenceInfoList::connectItem(const QSharedPointer<ConferenceInfoCore> &item) {
	// A rebuild may have replaced the record that is saved or deleted (the panel holds the old one):
	// its meeting's row is the one concerned.
	connect(item.get(), &ConferenceInfoCore::removed, this, [this](ConferenceInfoCore *record) {
		const int row = rowOfMeeting(record);
		if (row >= 0) removeAt(row);
		updateHaveCurrentDate();
	});
	connect(item.get(), &ConferenceInfoCore::dateTimeChanged, this,
	        [this, raw = item.get()]() { emit meetingDateChanged(raw); });
	// Holds the record weakly: a strong pointer kept in the record's own connection would keep it
	// alive for good.
	connect(item.get(), &ConferenceInfoCore::dataSaved, this, [this, weak = item.toWeakRef()]() {
		const auto saved = weak.toStrongRef();
		const int row = saved ? rowOfMeeting(saved.get()) : -1;
		// The meeting has no row any more, so there is nothing to refresh.
		if (row < 0) return;
		const auto record = recordAt(mList, row);
		// A rebuild may have read the meeting before its save reached the library: read it again.
		if (record != saved) emit lUpdate();
		updateHaveCurrentDate();
		emit confInfoUpdated(record);
		// An empty role list tells the views that every role may have changed, the month and week
		// sections included.
		emit dataChanged(index(row), index(row), {});
	});
}

// Looks for the very record first, then for another one with the same address. An empty address
// matches nothing, otherwise two meetings without one would be taken for the same.
int ConferenceInfoList::rowOfMeeting(const ConferenceInfoCore *record) const {
	int row = -1;
	if (findItem(record, &row)) return row;
	const QString uri = record->getUri();
	if (uri.isEmpty()) return -1;
	for (int i = 0; i < mList.size(); ++i)
		if (const auto shown = recordAt(mList, i); shown && shown->getUri() == uri) return i;
	return -1;
}

ConferenceInfoCore *ConferenceInfoList::meetingAt(int row) const {
	return row >= 0 && row < mList.size() ? qobject_cast<ConferenceInfoCore *>(mList.at(row).get()) : nullptr;
}

QDateTime ConferenceInfoList::dateOf(int row) const {
	auto record = recordAt(mList, row);
	return record ? record->getDateTime() : QDateTime::currentDateTime();
}

QVariant ConferenceInfoList::data(const QModelIndex &index, int role) const {
	if (!index.isValid() || index.row() >= mList.size()) return QVariant();
	const int row = index.row();
	switch (role) {
	case ModelDataRole:
	case ModelDataAliasRole: {
		if (auto record = recordAt(mList, row)) return QVariant::fromValue(mHandles.get(record));
		if (!mPlaceholderHandle) {
			// Made on the first read and reused afterwards; the member is mutable because data()
			// is const.
			mPlaceholderHandle = new ConferenceInfoGui(QSharedPointer<ConferenceInfoCore>());
			// Kept for every read of today's row: the engine must not collect it, or the row and its
			// selection would read null while its deletion is pending.
			QJSEngine::setObjectOwnership(mPlaceholderHandle, QJSEngine::CppOwnership);
			// With the engine no longer the owner, the list as parent deletes the handle.
			mPlaceholderHandle->setParent(const_cast<ConferenceInfoList *>(this));
		}
		return QVariant::fromValue(mPlaceholderHandle.data());
	}
	case SectionMonthRole:
		return recordAt(mList, row) ? monthSection(dateOf(row))
		                            : QLocale().toString(QDateTime::currentDateTime(), "MMMM");
	case SectionWeekRole:
	case SectionWeekAliasRole:
		return weekSection(dateOf(row).date());
	default:
		return QVariant();
	}
}

QHash<int, QByteArray> ConferenceInfoList::roleNames() const {
	return {{ModelDataRole, "$modelData"},
	        {SectionMonthRole, "$sectionMonth"},
	        {SectionWeekRole, "$sectionWeek"},
	        {ModelDataAliasRole, "modelData"},
	        {SectionWeekAliasRole, "sectionWeek"}};
}

QString ConferenceInfoList::monthSection(const QDateTime &date) {
	const bool thisYear = date.date().year() == QDate::currentDate().year();
	return QLocale().toString(date, thisYear ? "MMMM" : "MMMM yyyy");
}

// Cuts the week at the month's borders, so a week across two months gives two sections. Tuesday 31
// October 2023 has its week from 30 October to 5 November and gives "30-31 Oct"; Wednesday 1
// November, in the same week, gives "1-5 Nov".
QString ConferenceInfoList::weekSection(const QDate &date) {
	const QDate weekStart = date.addDays(1 - date.dayOfWeek());
	const QDate monthStart(date.year(), date.month(), 1);
	const QDate start = std::max(weekStart, monthStart);
	const QDate end = std::min(weekStart.addDays(6), monthStart.addMonths(1).addDays(-1));
	const QLocale locale;
	return QString("%1-%2 %3")
	    .arg(locale.toString(start.day()), locale.toString(end.day()), locale.toString(start, "MMM"));
}

// A cancelled meeting counts as one of today here. The placeholder is skipped, as it would
// otherwise make the answer true every day.
void ConferenceInfoList::updateHaveCurrentDate() {
	const QDate today = QDate::currentDate();
	bool have = false;
	for (int row = 0; row < mList.size() && !have; ++row)
		if (auto record = recordAt(mList, row)) have = record->getDateTime().date() == today;
	setHaveCurrentDate(have);
}

// At midnight no meeting changes, but what today means does: the flag is worked out again, and the
// placeholder's sections, read from the current date, are announced as changed.
void ConferenceInfoList::onCurrentDateChanged() {
	updateHaveCurrentDate();
	for (int row = 0; row < mList.size(); ++row)
		if (!mList.at(row)) {
			emit dataChanged(index(row), index(row), {});
			return;
		}
}

// Can return null although today has meetings, when all of them are cancelled and the caller did
// not ask for those.
QSharedPointer<ConferenceInfoCore> ConferenceInfoList::getCurrentDateConfInfo(bool enableCancelledConference) const {
	if (!mHaveCurrentDate) return nullptr;
	const QDate today = QDate::currentDate();
	for (int row = 0; row < mList.size(); ++row) {
		auto record = recordAt(mList, row);
		if (!record || record->getDateTime().date() != today) continue;
		if (enableCancelledConference ||
		    record->getConferenceInfoState() != VantropeEnums::ConferenceInfoState::Cancelled)
			return record;
	}
	return nullptr;
}

// The first meeting of today if there is one, else the placeholder's row; -1 when neither is
// listed, as in an offline list.
int ConferenceInfoList::getCurrentDateIndex() const {
	const QDate today = QDate::currentDate();
	for (int row = 0; row < mList.size(); ++row) {
		auto record = recordAt(mList, row);
		if (mHaveCurrentDate ? record && record->getDateTime().date() == today : !record) return row;
	}
	return -1;
}

void ConferenceInfoList::setHaveCurrentDate(bool have) {
	if (mHaveCurrentDate == have) return;
	mHaveCurrentDate = have;
	emit haveCurrentDateChanged();
}

void ConferenceInfoList::setAccountConnected(bool connected) {
	if (mAccountConnected == connected) return;
	mAccountConnected = connected;
	emit accountConnectedChanged(connected);
}
