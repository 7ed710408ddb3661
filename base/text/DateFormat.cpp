/*
 * Turns dates and durations into display text, and offers small date calculations besides. The
 * format helpers choose their wording by distance from now: today, yesterday, a day's name or a
 * full date. Several of them first pass the date through toFixedOffset, which keeps its clock
 * reading and its offset from UTC but drops the named zone. Comparisons with the present mostly
 * convert the current time to the date's own zone, or use the system's date where only a QDate is
 * given.
 */
#include "base/text/DateFormat.h"

#include "base/ProgramState.h"

#include <cmath>

namespace {
// Texts in the user's language follow the application's locale; the "to…" helpers the default one.
QLocale appLocale() {
	// Without a program state, the default locale stands in.
	auto state = ProgramState::getInstance();
	return state ? state->getLocale() : QLocale();
}

QString twoDigits(qint64 value) {
	return value < 10 ? "0" + QString::number(value) : QString::number(value);
}
} // namespace

QDateTime DateFormat::toFixedOffset(const QDateTime &date) {
	if (!date.isValid()) return date;
	// Date and time are copied, not converted: 14:00 in a zone two hours ahead of UTC stays 14:00,
	// now with a plain +02:00 offset.
	return QDateTime(date.date(), date.time(), Qt::OffsetFromUTC, date.offsetFromUtc());
}

QString DateFormat::formatDate(const QDateTime &date, bool includeTime, bool includeDateIfToday,
                               const QString &format) {
	if (!date.isValid()) return {};
	const QDateTime fixed = toFixedOffset(date);
	const QDate today = QDate::currentDate();
	const bool isToday = fixed.date() == today;
	QString dateText;
	if (isToday)
		dateText = tr("today");
	else if (fixed.date() == today.addDays(-1))
		dateText = tr("yesterday");
	else {
		QString dateFormat = format;
		if (dateFormat.isEmpty()) {
			// The year is left out when it is the current one in the date's own zone: "05 March",
			// but "05 March 2021" in a later year. A format given by the caller skips this choice.
			const int currentYear = QDateTime::currentDateTime().toTimeZone(date.timeZone()).date().year();
			dateFormat = fixed.date().year() == currentYear ? "dd MMMM" : "dd MMMM yyyy";
		}
		dateText = appLocale().toString(fixed.date(), dateFormat);
	}
	if (!includeTime) return dateText;
	const QString time = fixed.time().toString("hh:mm");
	// `includeDateIfToday` matters only when the time is wanted; without the time, a date of today
	// has already returned as the word for today.
	if (!includeDateIfToday && isToday) return time;
	return dateText + " | " + time;
}

QString DateFormat::formatDateElapsedTime(const QDateTime &date) {
	const qint64 elapsed = date.secsTo(QDateTime::currentDateTime().toTimeZone(date.timeZone()));
	// Full spans of 24 hours, not calendar days: an event at 23:00 seen at 01:00 is 0 days old and
	// reads "2 h". From 8 full days on, the date is shown instead.
	const qint64 days = elapsed / 86400;
	if (days > 7) return formatDate(date, false);
	// The day's name in the user's language.
	if (days >= 1) return appLocale().toString(date.date(), "dddd");
	if (const qint64 hours = elapsed / 3600; hours > 0) return QString::number(hours) + " h";
	if (const qint64 minutes = qint64(std::floor(elapsed / 60.0)); minutes > 0) return QString::number(minutes) + " m";
	return QString::number(elapsed) + " s";
}

QString DateFormat::formatElapsedTime(int seconds, bool dotsSeparator) {
	// A negative length (clocks moved) reads as nothing elapsed.
	const qint64 total = std::max(0, seconds);
	struct Unit {
		qint64 seconds;
		const char *text;
	};
	// In seconds: 360, 30, 7 and 1 days. The order from largest to smallest matters, since the
	// loop stops at the first unit that fits.
	static const Unit kUnits[] = {{31104000, QT_TRANSLATE_NOOP("Utils", "number_of_years")},
	                              {2592000, QT_TRANSLATE_NOOP("Utils", "number_of_month")},
	                              {604800, QT_TRANSLATE_NOOP("Utils", "number_of_weeks")},
	                              {86400, QT_TRANSLATE_NOOP("Utils", "number_of_days")}};
	// Only that unit is told and the remainder dropped: 45 days are 3888000 seconds, which gives 1
	// month. Anything from one day up returns here, so the hours below stay under 24.
	for (const auto &unit : kUnits)
		if (const qint64 count = total / unit.seconds; count > 0) return tr(unit.text, nullptr, int(count));
	const qint64 hours = total / 3600;
	const qint64 minutes = (total % 3600) / 60;
	const qint64 rest = total % 60;
	// 3725 seconds give 1, 2 and 5: "01:02:05" with separators, "1h 2min 5s" without. Zero hours
	// are left out in both forms, zero minutes only in the second, so 3605 seconds read "1h 5s".
	if (dotsSeparator) {
		const QString time = twoDigits(minutes) + ":" + twoDigits(rest);
		return hours == 0 ? time : twoDigits(hours) + ":" + time;
	}
	QString text;
	if (hours != 0) text += QString::number(hours) + "h ";
	if (minutes != 0) text += QString::number(minutes) + "min ";
	return text + QString::number(rest) + "s";
}

QString DateFormat::formatTime(const QDateTime &date) {
	return date.time().toString("hh:mm");
}

QString DateFormat::toDateString(const QDateTime &date, const QString &format) {
	return QLocale().toString(date, format.isEmpty() ? "ddd d MMMM yyyy" : format);
}

QString DateFormat::toDateString(const QDate &date, const QString &format) {
	return QLocale().toString(date, format.isEmpty() ? "ddd d, MMMM" : format);
}

QString DateFormat::toDateDayString(const QDateTime &date) {
	return QLocale().toString(date, "d");
}

QString DateFormat::toDateHourString(const QDateTime &date) {
	return QLocale().toString(date, "hh:mm");
}

QString DateFormat::toDateDayNameString(const QDateTime &date) {
	return QLocale().toString(date, "ddd");
}

QString DateFormat::toDateMonthString(const QDateTime &date) {
	return QLocale().toString(date, "MMMM");
}

QString DateFormat::toDateMonthAndYearString(const QDateTime &date) {
	return QLocale().toString(date, "MMMM yyyy");
}

QString DateFormat::toDateTimeString(const QDateTime &date, const QString &format) {
	// For a date of today `format` is ignored, and the time with seconds is returned alone.
	if (date.date() == QDate::currentDate()) return toTimeString(date, "hh:mm:ss");
	return toFixedOffset(date).toString(format);
}

QString DateFormat::toTimeString(const QDateTime &date, const QString &format) {
	return toFixedOffset(date).toString(format);
}

bool DateFormat::isCurrentDay(const QDateTime &date) {
	// The day is judged in the zone of `date`, so the same instant can be today in one zone and
	// not in another.
	const QDateTime now = QDateTime::currentDateTime().toTimeZone(date.timeZone());
	return date.date().day() == now.date().day() && date.daysTo(now) == 0;
}

bool DateFormat::isCurrentDay(const QDate &date) {
	return date == QDate::currentDate();
}

bool DateFormat::isCurrentMonth(const QDate &date) {
	const QDate today = QDate::currentDate();
	return date.month() == today.month() && date.year() == today.year();
}

bool DateFormat::isCurrentYear(const QDate &date) {
	return date.year() == QDate::currentDate().year();
}

bool DateFormat::datesAreEqual(const QDate &a, const QDate &b) {
	return a.day() == b.day() && a.month() == b.month() && a.year() == b.year();
}

bool DateFormat::dateIsInMonth(const QDate &a, int month, int year) {
	return a.month() == month && a.year() == year;
}

QDateTime DateFormat::createDateTime(const QDate &date, int hour, int min, const QTimeZone &timeZone) {
	// An hour of 24 or a minute of 60 yields an invalid date-time instead of rolling over to the
	// next day or hour.
	if (!QTime::isValid(hour, min, 0)) return {};
	return QDateTime(date, QTime(hour, min), timeZone);
}

QDateTime DateFormat::getCurrentDateTimeLocal() {
	return QDateTime::currentDateTime();
}

QDateTime DateFormat::getCurrentDateTimeUtc() {
	return QDateTime::currentDateTimeUtc();
}

int DateFormat::getYear(const QDate &date) {
	return date.year();
}

int DateFormat::secsTo(const QString &start, const QString &end) {
	// Both texts hold only a time, so they parse onto the same default day: "08:30" to "10:00"
	// gives 5400, and an end earlier than the start gives a negative number. Text that does not
	// parse gives 0, the same as equal times.
	const QDateTime from = QDateTime::fromString(start, "hh:mm");
	const QDateTime to = QDateTime::fromString(end, "hh:mm");
	return from.isValid() && to.isValid() ? int(from.secsTo(to)) : 0;
}

QDateTime DateFormat::addSecs(const QDateTime &date, int secs) {
	return date.addSecs(secs);
}

QDateTime DateFormat::addYears(const QDateTime &date, int years) {
	// 29 February moved to a year without that day becomes 28 February.
	return date.addYears(years);
}

int DateFormat::timeOffset(const QDateTime &start, const QDateTime &end) {
	// Negative when `end` comes before `start`.
	return int(start.secsTo(end));
}

int DateFormat::timeOffset(const QTime &start, const QTime &end) {
	return start.secsTo(end);
}

int DateFormat::daysOffset(const QDateTime &start, const QDateTime &end) {
	// Counts the midnights between the two, not spans of 24 hours: 23:55 to 00:05 the next day is
	// 1.
	return int(start.daysTo(end));
}
