#include "core/timezone/TimeZoneModel.h"

#include <QDateTime>
#include <QJSEngine>
#include <QLocale>

TimeZoneModel::TimeZoneModel(const QTimeZone &timeZone, QObject *parent) : QObject(parent), mTimeZone(timeZone) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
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
	const int minutes = qAbs(standardOffset) / 60;
	return QString("(GMT%1%2:%3) %4 %5")
	    .arg(standardOffset >= 0 ? "+" : "-")
	    .arg(minutes / 60, 2, 10, QChar('0'))
	    .arg(minutes % 60, 2, 10, QChar('0'))
	    .arg(country, comment.isEmpty() ? QString() : " - " + comment);
}
