#include "core/conference/ConferenceInfoProxy.h"

#include "base/proxy/RowGroups.h"
#include "base/text/DateFormat.h"
#include "core/TopLevelLists.h"
#include "core/conference/ConferenceInfoCore.h"
#include "core/conference/ConferenceInfoGui.h"
#include "core/conference/ConferenceInfoList.h"
#include "core/setting/SettingsCore.h"

#include <QMetaMethod>

DEFINE_ABSTRACT_OBJECT(ConferenceInfoProxy)

namespace {
ConferenceInfoCore *meetingAt(const QAbstractItemModel *model, int row) {
	auto *list = qobject_cast<const ConferenceInfoList *>(model);
	return list ? list->meetingAt(row) : nullptr;
}

// The day a meeting starts on in the user's calendar, which the list's days follow: UTC's date is
// another day for hours of every day in a zone away from UTC.
QDate meetingLocalDay(const ConferenceInfoCore &meeting) {
	return meeting.getDateTimeUtc().toLocalTime().date();
}
} // namespace

ConferenceInfoProxy::ConferenceInfoProxy(QObject *parent) : LimitProxy(parent) {
	mWeeks = new RowGroups(this, RowGroups::Before::Above,
	                       [this](int row) { return index(row, 0).data(ConferenceInfoList::SectionWeekRole); },
	                       {StartsWeekRole},
	                       {ConferenceInfoList::SectionWeekRole, ConferenceInfoList::SectionWeekAliasRole});
	mDays = new RowGroups(this, RowGroups::Before::Above, [this](int row) { return dayAt(row); }, {StartsDayRole});
	auto lists = TopLevelLists::getInstance();
	if (lists && !lists->getConferenceInfoList()) lists->setConferenceInfoList(ConferenceInfoList::create());
	mList = lists ? lists->getConferenceInfoList() : nullptr;
	if (!mList) return;
	setSourceProxy(new SortFilterList(mList.get(), Qt::AscendingOrder));
	// The nested model was given its rows before its own filter existed.
	invalidate();
	auto *list = mList.get();
	connect(
	    list, &ConferenceInfoList::haveCurrentDateChanged, this,
	    [this]() {
		    invalidate();
		    loadUntil(QSharedPointer<ConferenceInfoCore>());
		    emit haveCurrentDateChanged();
	    },
	    Qt::QueuedConnection);
	connect(list, &QAbstractItemModel::rowsRemoved, this, &ConferenceInfoProxy::invalidate, Qt::QueuedConnection);
	connect(
	    list, &ConferenceInfoList::confInfoInserted, this,
	    [this](QSharedPointer<ConferenceInfoCore> record) {
		    invalidate();
		    if (isSignalConnected(QMetaMethod::fromSignal(&ConferenceInfoProxy::conferenceInfoCreated)))
			    emit conferenceInfoCreated(new ConferenceInfoGui(record));
	    },
	    Qt::QueuedConnection);
	connect(
	    list, &ConferenceInfoList::confInfoUpdated, this,
	    [this](QSharedPointer<ConferenceInfoCore> record) {
		    if (isSignalConnected(QMetaMethod::fromSignal(&ConferenceInfoProxy::conferenceInfoUpdated)))
			    emit conferenceInfoUpdated(new ConferenceInfoGui(record));
	    },
	    Qt::QueuedConnection);
	connect(list, &ConferenceInfoList::accountConnectedChanged, this, &ConferenceInfoProxy::accountConnectedChanged);
	connect(list, &ConferenceInfoList::reloaded, this, &ConferenceInfoProxy::reloaded);
	// A meeting edited in place shows its new day before it is saved; its row stays where it is.
	connect(list, &ConferenceInfoList::meetingDateChanged, this, [this](ConferenceInfoCore *record) {
		auto *model = sortFilterList();
		int row = -1;
		if (!model || !mList->findItem(record, &row)) return;
		const QModelIndex shown = mapFromSource(model->mapFromSource(mList->index(row)));
		if (shown.isValid()) mDays->keyChanged(shown.row());
	});
}

QVariant ConferenceInfoProxy::data(const QModelIndex &index, int role) const {
	if (role == StartsWeekRole) return index.isValid() ? QVariant(mWeeks->startsGroup(index.row())) : QVariant();
	if (role == StartsDayRole) return index.isValid() ? QVariant(mDays->startsGroup(index.row())) : QVariant();
	return LimitProxy::data(index, role);
}

QHash<int, QByteArray> ConferenceInfoProxy::roleNames() const {
	auto names = LimitProxy::roleNames();
	names.insert(StartsWeekRole, "startsWeek");
	names.insert(StartsDayRole, "startsDay");
	return names;
}

QVariant ConferenceInfoProxy::dayAt(int row) const {
	// The record itself, not its row's handle: the row above may have none.
	auto *model = sortFilterList();
	const QModelIndex listed = model ? model->mapToSource(mapToSource(index(row, 0))) : QModelIndex();
	auto *record = listed.isValid() ? meetingAt(mList.get(), listed.row()) : nullptr;
	return DateFormat::toDateString(record ? record->getDateTime() : QDateTime::currentDateTime());
}

ConferenceInfoProxy::~ConferenceInfoProxy() {
	// The nested model hangs on the shared list: it goes with this proxy, not with the list.
	delete getSourceProxy();
}

ConferenceInfoProxy::SortFilterList *ConferenceInfoProxy::sortFilterList() const {
	auto *model = dynamic_cast<SortFilterList *>(getSourceProxy());
	return model && qobject_cast<ConferenceInfoList *>(model->sourceModel()) ? model : nullptr;
}

bool ConferenceInfoProxy::getHaveCurrentDate() const {
	return mList && mList->getHaveCurrentDate();
}

bool ConferenceInfoProxy::getAccountConnected() const {
	return mList && mList->getAccountConnected();
}

void ConferenceInfoProxy::clear() {
	if (mList) mList->clearData();
}

void ConferenceInfoProxy::invalidate() {
	// Rows in and out, never a layout change without a hint, which a view takes for a reset.
	if (auto *model = sortFilterList()) model->invalidateFilter();
}

ConferenceInfoGui *ConferenceInfoProxy::getCurrentDateConfInfo(bool enableCancelledConference) {
	auto record = mList ? mList->getCurrentDateConfInfo(enableCancelledConference) : nullptr;
	return record ? new ConferenceInfoGui(record) : nullptr;
}

int ConferenceInfoProxy::loadUntil(ConferenceInfoGui *confInfo) {
	return loadUntil(confInfo ? confInfo->getSharedCore() : QSharedPointer<ConferenceInfoCore>());
}

int ConferenceInfoProxy::loadUntil(const QSharedPointer<ConferenceInfoCore> &record) {
	auto *model = sortFilterList();
	if (!model) return -1;
	int row = -1;
	if (record)
		mList->findItem(record.get(), &row);
	else
		row = mList->getCurrentDateIndex();
	if (row < 0) return -1;
	const QModelIndex sorted = model->mapFromSource(mList->index(row));
	if (sorted.isValid() && getMaxDisplayItems() <= sorted.row())
		setMaxDisplayItems(sorted.row() + getDisplayItemsStep());
	return mapFromSource(model->mapFromSource(mList->index(row))).row();
}

bool ConferenceInfoProxy::SortFilterList::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	auto *list = qobject_cast<ConferenceInfoList *>(sourceModel());
	auto *meeting = meetingAt(list, sourceRow);
	if (!meeting) return list && !list->getHaveCurrentDate() && mFilterText.isEmpty();
	if (meeting->getDuration() == 0) return false;
	const auto settings = SettingsCore::getCurrent();
	if (!(settings && settings->getShowPastMeetings())) {
		const QDate day = meetingLocalDay(*meeting);
		if (day.isValid() && day < QDate::currentDate()) return false;
	}
	if (!meeting->getSubject().contains(mFilterText, Qt::CaseInsensitive)) return false;
	switch (mFilterType) {
	case None:
	case -1:
		return true;
	case Future:
		return meeting->getEndDateTimeUtc() >= QDateTime::currentDateTimeUtc();
	default:
		return false;
	}
}

// The placeholder stands between the meetings of earlier days and those of later ones.
bool ConferenceInfoProxy::SortFilterList::lessThan(const QModelIndex &sourceLeft,
                                                   const QModelIndex &sourceRight) const {
	auto *left = meetingAt(sourceModel(), sourceLeft.row());
	auto *right = meetingAt(sourceModel(), sourceRight.row());
	if (left && right) return left->getStartUtcMs() < right->getStartUtcMs();
	// Days only for today's row: reading them costs a look at the zone database.
	if (left) return meetingLocalDay(*left) < QDate::currentDate();
	if (right) return QDate::currentDate() < meetingLocalDay(*right);
	return false;
}
