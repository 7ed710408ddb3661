#include "core/timezone/TimeZoneList.h"

#include "base/LogCategories.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/timezone/TimeZoneModel.h"

#include <QElapsedTimer>
#include <QJSEngine>
#include <QPointer>
#include <QThreadPool>
#include <algorithm>

DEFINE_ABSTRACT_OBJECT(TimeZoneList)

QSharedPointer<TimeZoneList> TimeZoneList::create() {
	QSharedPointer<TimeZoneList> list(new TimeZoneList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	return list;
}

TimeZoneList::TimeZoneList(QObject *parent) : ListProxy(parent) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	// The build only names the list through a guard checked in the list's own thread: a list
	// gone before the result arrives is not touched.
	QPointer<TimeZoneList> guard(this);
	const QString prefix = logFormat();
	QThreadPool::globalInstance()->start(ThreadSanitizer::handOver([guard, prefix]() {
		auto zones = build(prefix);
		GuiThread::post([guard, zones]() {
			if (!guard) return;
			guard->replaceItems(zones);
			emit guard->built();
		});
	}));
}

TimeZoneList::~TimeZoneList() {
	Thread::checkMainThread("~" + getClassName());
}

bool TimeZoneList::lessThan(const TimeZoneModel &left, const TimeZoneModel &right) {
	const int leftOffset = left.getStandardTimeOffset(), rightOffset = right.getStandardTimeOffset();
	if (leftOffset / 3600 != rightOffset / 3600) return leftOffset / 3600 < rightOffset / 3600;
	if (leftOffset != rightOffset) return leftOffset < rightOffset;
	return left.getCountryName() < right.getCountryName();
}

QList<QSharedPointer<QObject>> TimeZoneList::build(const QString &logPrefix) {
	QElapsedTimer timer;
	timer.start();
	QList<QSharedPointer<TimeZoneModel>> models;
	for (const QByteArray &id : QTimeZone::availableTimeZoneIds()) {
		auto model = QSharedPointer<TimeZoneModel>::create(QTimeZone(id));
		// Zones of no territory are named so by the locale library.
		if (model->getCountryName().toUpper() == "DEFAULT") continue;
		models << model;
	}
	std::sort(models.begin(), models.end(), [](const auto &a, const auto &b) { return lessThan(*a, *b); });
	qCDebug(lcConference).noquote() << logPrefix.arg(
	    QString("Sorting %1 TZ : %2ms").arg(models.size()).arg(timer.elapsed()));
	QList<QSharedPointer<QObject>> items;
	for (const auto &model : models) {
		// Made in a worker: given to the GUI thread, where the list reads them.
		GuiThread::moveToGuiThread(model.get());
		items << model;
	}
	return items;
}

TimeZoneModel *TimeZoneList::modelAt(int row) const {
	return row >= 0 && row < mList.size() ? qobject_cast<TimeZoneModel *>(mList[row].get()) : nullptr;
}

QVariant TimeZoneList::data(const QModelIndex &index, int role) const {
	TimeZoneModel *model = index.isValid() ? modelAt(index.row()) : nullptr;
	if (!model) return {};
	if (role == Qt::DisplayRole + 1) return QVariant::fromValue(model);
	// Only the label's role gives it: the other standard roles expect values of their own type.
	if (role != Qt::DisplayRole) return {};
	return TimeZoneModel::label(model->getStandardTimeOffset(), model->getCountryName(),
	                            model->getTimeZone().comment());
}

QHash<int, QByteArray> TimeZoneList::roleNames() const {
	return {{Qt::DisplayRole, "$modelData"}, {Qt::DisplayRole + 1, "$timeZoneModel"}};
}

int TimeZoneList::findTimeZoneIndex(const QTimeZone &zone) const {
	if (mList.isEmpty()) return -1;
	for (int row = 0; row < mList.size(); ++row)
		if (modelAt(row) && modelAt(row)->getTimeZone() == zone) return row;
	const QDateTime now = QDateTime::currentDateTime();
	// A zone of the same offset that also keeps or changes it in summer as this one does, else
	// one of the same offset: UTC is not listed, and the first zone at its offset moves in summer.
	for (const bool sameSummer : {true, false}) {
		for (int row = 0; row < mList.size(); ++row) {
			const TimeZoneModel *model = modelAt(row);
			if (!model) continue;
			const QTimeZone candidate = model->getTimeZone();
			if ((zone.territory() == QLocale::AnyTerritory || zone.territory() == candidate.territory()) &&
			    zone.standardTimeOffset(now) == candidate.standardTimeOffset(now) &&
			    (!sameSummer || zone.hasDaylightTime() == candidate.hasDaylightTime()))
				return row;
		}
	}
	return 0;
}
