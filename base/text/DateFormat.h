#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QTimeZone>

// Dates, times and durations as the views show them: texts in the user's language follow the
// application's locale, the "to..." helpers the default one.
class DateFormat {
	// The catalogues hold these texts under the helpers' historical context.
	Q_DECLARE_TR_FUNCTIONS(Utils)
public:
	// The same instant at the fixed offset its own zone has then: same date and wall-clock time.
	static QDateTime toFixedOffset(const QDateTime &date);
	static QString formatDate(const QDateTime &date, bool includeTime = true, bool includeDateIfToday = true,
	                          const QString &format = {});
	static QString formatDateElapsedTime(const QDateTime &date);
	static QString formatElapsedTime(int seconds, bool dotsSeparator = true);
	static QString formatTime(const QDateTime &date);
	static QString toDateString(const QDateTime &date, const QString &format = {});
	static QString toDateString(const QDate &date, const QString &format = {});
	static QString toDateDayString(const QDateTime &date);
	static QString toDateHourString(const QDateTime &date);
	static QString toDateDayNameString(const QDateTime &date);
	static QString toDateMonthString(const QDateTime &date);
	static QString toDateMonthAndYearString(const QDateTime &date);
	static QString toDateTimeString(const QDateTime &date, const QString &format = "yyyy/MM/dd hh:mm:ss");
	static QString toTimeString(const QDateTime &date, const QString &format = "hh:mm:ss");
	static bool isCurrentDay(const QDateTime &date);
	static bool isCurrentDay(const QDate &date);
	static bool isCurrentMonth(const QDate &date);
	static bool isCurrentYear(const QDate &date);
	static bool datesAreEqual(const QDate &a, const QDate &b);
	static bool dateIsInMonth(const QDate &a, int month, int year);
	static QDateTime createDateTime(const QDate &date, int hour, int min,
	                                const QTimeZone &timeZone = QTimeZone::systemTimeZone());
	static QDateTime getCurrentDateTimeLocal();
	static QDateTime getCurrentDateTimeUtc();
	static int getYear(const QDate &date);
	static int secsTo(const QString &start, const QString &end);
	static QDateTime addSecs(const QDateTime &date, int secs);
	static QDateTime addYears(const QDateTime &date, int years);
	static int timeOffset(const QDateTime &start, const QDateTime &end);
	static int timeOffset(const QTime &start, const QTime &end);
	static int daysOffset(const QDateTime &start, const QDateTime &end);
};
