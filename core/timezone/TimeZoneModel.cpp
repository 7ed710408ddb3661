/*
 * Answers questions about one zone from QTimeZone and QLocale, computing each value at the call.
 * It also keeps one shared model of the system's zone, which system() creates on first use and
 * refreshSystem() replaces. Both change it under the same mutex, so they may be called from
 * different threads.
 */
#include "core/timezone/TimeZoneModel.h"

#include "core/GuiThread.h"

#include <QDateTime>
#include <QJSEngine>
#include <QLocale>
#include <QMutex>

namespace {
QMutex gSystemMutex;
QSharedPointer<TimeZoneModel> gSystem;

// Read by QML in the GUI thread, whichever thread looked the zone up.
QSharedPointer<TimeZoneModel> systemModel(const QTimeZone &zone) {
	auto model = QSharedPointer<TimeZoneModel>::create(zone);
	GuiThread::moveToGuiThread(model.get());
	return model;
}
} // namespace

TimeZoneModel::TimeZoneModel(const QTimeZone &timeZone, QObject *parent) : QObject(parent), mTimeZone(timeZone) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

QSharedPointer<TimeZoneModel> TimeZoneModel::system() {
	QMutexLocker lock(&gSystemMutex);
	if (!gSystem) gSystem = systemModel(QTimeZone::systemTimeZone());
	return gSystem;
}

void TimeZoneModel::refreshSystem() {
	const QTimeZone zone = QTimeZone::systemTimeZone();
	QMutexLocker lock(&gSystemMutex);
	// An unchanged zone keeps its model, so pointers already given out still match it; after a
	// change, earlier holders keep the old model.
	if (!gSystem || gSystem->mTimeZone != zone) gSystem = systemModel(zone);
}

int TimeZoneModel::getOffsetFromUtc() const {
	return mTimeZone.offsetFromUtc(QDateTime::currentDateTime());
}

int TimeZoneModel::getStandardTimeOffset() const {
	return mTimeZone.standardTimeOffset(QDateTime::currentDateTime());
}

QString TimeZoneModel::getCountryName() const {
	return QLocale::territoryToString(mTimeZone.territory());
}

QString TimeZoneModel::getDisplayName() const {
	return mTimeZone.displayName(QTimeZone::GenericTime, QTimeZone::LongName, QLocale());
}

QString TimeZoneModel::label(int standardOffset, const QString &country, const QString &comment) {
	// The sign is taken off first, so neither part turns negative: -12600 gives 210 minutes, shown
	// as "(GMT-03:30)".
	const int minutes = qAbs(standardOffset) / 60;
	return QString("(GMT%1%2:%3) %4 %5")
	    .arg(standardOffset >= 0 ? "+" : "-")
	    .arg(minutes / 60, 2, 10, QChar('0'))
	    .arg(minutes % 60, 2, 10, QChar('0'))
	    .arg(country, comment.isEmpty() ? QString() : " - " + comment);
}
