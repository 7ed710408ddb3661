// Dates, times and durations in the three shipped languages.
#include "UtilsTests.h"
#include "base/text/DateFormat.h"
#include "base/text/MeetingTimes.h"
#include "tool/Utils.h"

#include <QTest>

namespace {
// Checks the texts and values returned by Utils, MeetingTimes and DateFormat against literals
// written out here. Table-driven slots work in pairs: the slot ending in _data fills the rows,
// then Qt Test calls the slot of the same name once per row, which reads the columns back with
// QFETCH. Where the language matters, the slot walks this list and compares against the text at
// the same index, so the order en, fr, de is shared by the list and the tables. Rows about today
// or yesterday are built from the clock at run time, the others from fixed dates.
const QStringList kLanguages{"en", "fr", "de"};

// Reads the clock at each call and gives a local date-time, so expected words such as Today hold
// on whatever day the tests run.
QDateTime today(int hour, int minute) {
	return QDateTime(QDate::currentDate(), QTime(hour, minute));
}
} // namespace

class TestUtilsDates : public QObject {
	Q_OBJECT
private slots:
	// Values in a row must follow the order and types of the columns declared first, since Qt Test
	// matches them by position.
	void dates_data() {
		QTest::addColumn<QDateTime>("date");
		QTest::addColumn<bool>("includeTime");
		QTest::addColumn<bool>("includeDateIfToday");
		QTest::addColumn<QString>("format");
		QTest::addColumn<QStringList>("texts"); // en, fr, de
		QTest::newRow("today") << today(9, 41) << true << true << ""
		                       << QStringList{"Today | 09:41", "Aujourd'hui | 09:41", "Heute | 09:41"};
		// 00:00 is the first instant of the day: it must count as today and still show its time.
		QTest::newRow("midnight") << today(0, 0) << true << true << ""
		                          << QStringList{"Today | 00:00", "Aujourd'hui | 00:00", "Heute | 00:00"};
		// With the date left out for today only the time remains, and the dd/MM pattern has no
		// effect on it.
		QTest::newRow("today, time only")
		    << today(9, 41) << true << false << "dd/MM" << QStringList{"09:41", "09:41", "09:41"};
		// Dropping the time also drops the separator bar.
		QTest::newRow("today, no time") << today(9, 41) << false << true << ""
		                                << QStringList{"Today", "Aujourd'hui", "Heute"};
		QTest::newRow("yesterday") << today(18, 30).addDays(-1) << true << true << ""
		                           << QStringList{"Yesterday | 18:30", "Hier | 18:30", "Gestern | 18:30"};
		QTest::newRow("other year") << QDateTime(QDate(2020, 3, 5), QTime(9, 41)) << true << true << ""
		                            << QStringList{"05 March 2020 | 09:41", "05 mars 2020 | 09:41",
		                                           "05 März 2020 | 09:41"};
		// A given pattern replaces the usual day, month and year, while day and month names still
		// follow the language. 24 December 2021 is a Friday, and the French and German short names
		// carry a dot.
		QTest::newRow("given format") << QDateTime(QDate(2021, 12, 24), QTime(7, 5)) << false << true << "ddd d, MMMM"
		                              << QStringList{"Fri 24, December", "ven. 24, décembre", "Fr. 24, Dezember"};
		QTest::newRow("invalid") << QDateTime() << true << true << "" << QStringList{"", "", ""};
		// A day of this year that is neither today nor yesterday shows no year.
		const int year = QDate::currentDate().year();
		// Two candidate days are needed because one fixed day would read as Today or Yesterday on
		// some runs.
		const QDate july(year, 7, 14);
		const QDate august(year, 8, 14);
		// True on 14 and 15 July, when 14 July would be today or yesterday. 14 August is then a
		// month ahead and serves instead. On 13 July the row keeps 14 July, so tomorrow is
		// expected as a plain date.
		const bool nearJuly = QDate::currentDate() >= july && QDate::currentDate() <= july.addDays(1);
		QTest::newRow("this year") << QDateTime(nearJuly ? august : july, QTime(12, 0)) << false << true << ""
		                           << (nearJuly ? QStringList{"14 August", "14 août", "14 August"}
		                                        : QStringList{"14 July", "14 juillet", "14 Juli"});
	}
	void dates() {
		QFETCH(QDateTime, date);
		QFETCH(bool, includeTime);
		QFETCH(bool, includeDateIfToday);
		QFETCH(QString, format);
		QFETCH(QStringList, texts);
		for (int i = 0; i < kLanguages.size(); ++i) {
			// Constructed before the formatting call and destroyed at the end of each pass, so two
			// Language objects never overlap in this loop.
			utilstests::Language language(kLanguages[i]);
			// A failed check leaves the slot at once, so a language that did not load is reported
			// here and not as a wrong text below.
			QVERIFY(language.loaded());
			QCOMPARE(Utils::formatDate(date, includeTime, includeDateIfToday, format), texts[i]);
		}
	}

	void ageOfADate() {
		// Indexed first by language, in the order of kLanguages, then by day. Qt numbers days from
		// 1 for Monday to 7 for Sunday, hence the minus one at the lookup.
		static const QStringList weekdays[] = {
		    {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"},
		    {"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"},
		    {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"}};
		const QDateTime now = QDateTime::currentDateTime();
		const QDateTime lastWeek = now.addDays(-3);
		for (int i = 0; i < kLanguages.size(); ++i) {
			utilstests::Language language(kLanguages[i]);
			// Last week's days by their name, in the user's language.
			QCOMPARE(Utils::formatDateElapsedTime(lastWeek), weekdays[i][lastWeek.date().dayOfWeek() - 1]);
		}
		// Ages are cut down to the largest whole unit: 7205 seconds give 2 h, and 305 seconds
		// below give 5 m.
		QCOMPARE(Utils::formatDateElapsedTime(now.addSecs(-2 * 3600 - 5)), QString("2 h"));
		QCOMPARE(Utils::formatDateElapsedTime(now.addSecs(-5 * 60 - 5)), QString("5 m"));
		QCOMPARE(Utils::formatDateElapsedTime(now.addSecs(-10)), QString("10 s"));
		// Thirty days back is too old for an age or a weekday name, so the plain date without time
		// is expected. It is compared with formatDate itself because the text changes with the day
		// of the run.
		const QDateTime older = now.addDays(-30);
		QCOMPARE(Utils::formatDateElapsedTime(older), Utils::formatDate(older, false));
	}

	// Below a day, dots chooses between clock digits and unit letters. From 86400 seconds on, the
	// rows expect a single unit in words, rounded down.
	void elapsedTimes_data() {
		QTest::addColumn<int>("seconds");
		QTest::addColumn<bool>("dots");
		QTest::addColumn<QStringList>("texts"); // en, fr, de
		QTest::newRow("zero") << 0 << true << QStringList{"00:00", "00:00", "00:00"};
		// Negative input is clamped to zero and shows no minus sign.
		QTest::newRow("negative") << -5 << true << QStringList{"00:00", "00:00", "00:00"};
		QTest::newRow("seconds") << 59 << true << QStringList{"00:59", "00:59", "00:59"};
		// The hours field appears only once there is an hour: 59 gives 00:59, 3600 gives 01:00:00.
		QTest::newRow("an hour") << 3600 << true << QStringList{"01:00:00", "01:00:00", "01:00:00"};
		QTest::newRow("ten hours") << 36000 << true << QStringList{"10:00:00", "10:00:00", "10:00:00"};
		// In this form empty minutes are skipped but seconds stay even at zero, so 3600 gives 1h
		// 0s.
		QTest::newRow("an hour, words") << 3600 << false << QStringList{"1h 0s", "1h 0s", "1h 0s"};
		QTest::newRow("minutes, words") << 125 << false << QStringList{"2min 5s", "2min 5s", "2min 5s"};
		QTest::newRow("zero, words") << 0 << false << QStringList{"0s", "0s", "0s"};
		QTest::newRow("a day") << 86400 << true << QStringList{"one day", "un jour", "ein Tag"};
		// 90061 is a day, an hour, a minute and a second; all but the day is dropped.
		QTest::newRow("over a day") << 90061 << true << QStringList{"one day", "un jour", "ein Tag"};
		QTest::newRow("three days") << 3 * 86400 << true << QStringList{"3 days", "3 jours", "3 Tage"};
		// 15 days are two weeks and one day, and the odd day is dropped.
		QTest::newRow("two weeks") << 15 * 86400 << true << QStringList{"2 weeks", "2 semaines", "2 Wochen"};
		// A month counts as 30 days: 30 * 86400 = 2592000.
		QTest::newRow("a month") << 2592000 << true << QStringList{"one month", "un mois", "ein Monat"};
		// Twelve months of 30 days make the year here: 360 * 86400 = 31104000.
		QTest::newRow("a year of 360 days") << 31104000 << true << QStringList{"one year", "un an", "ein Jahr"};
	}
	void elapsedTimes() {
		QFETCH(int, seconds);
		QFETCH(bool, dots);
		QFETCH(QStringList, texts);
		for (int i = 0; i < kLanguages.size(); ++i) {
			utilstests::Language language(kLanguages[i]);
			QCOMPARE(Utils::formatElapsedTime(seconds, dots), texts[i]);
		}
	}

	// Input is in milliseconds, so 61000 is 61 seconds and shows 01:01. Unlike the elapsed times,
	// a single day is written with a digit.
	void durations_data() {
		QTest::addColumn<int>("milliseconds");
		QTest::addColumn<QStringList>("texts"); // en, fr, de
		QTest::newRow("zero") << 0 << QStringList{"00:00", "00:00", "00:00"};
		QTest::newRow("negative") << -1000 << QStringList{"00:00", "00:00", "00:00"};
		QTest::newRow("a minute and a second") << 61000 << QStringList{"01:01", "01:01", "01:01"};
		QTest::newRow("two hours") << 2 * 3600 * 1000 << QStringList{"02:00:00", "02:00:00", "02:00:00"};
		QTest::newRow("a day") << 86400 * 1000 << QStringList{"1 day", "1 jour", "1 Tag"};
		// 259200000 still fits the int column; an int of milliseconds overflows a little before 25
		// days.
		QTest::newRow("three days") << 3 * 86400 * 1000 << QStringList{"3 days", "3 jours", "3 Tage"};
	}
	void durations() {
		QFETCH(int, milliseconds);
		QFETCH(QStringList, texts);
		for (int i = 0; i < kLanguages.size(); ++i) {
			utilstests::Language language(kLanguages[i]);
			QCOMPARE(Utils::formatDuration(milliseconds), texts[i]);
		}
	}

	void ephemeralLifetimes_data() {
		QTest::addColumn<int>("seconds");
		QTest::addColumn<QStringList>("texts"); // en, fr, de
		QTest::newRow("a minute") << 60 << QStringList{"1 minute", "1 minute", "1 Minute"};
		QTest::newRow("an hour") << 3600 << QStringList{"1 hour", "1 heure", "1 Stunde"};
		QTest::newRow("a day") << 86400 << QStringList{"1 day", "1 jour", "1 Tag"};
		QTest::newRow("three days") << 259200 << QStringList{"3 days", "3 jours", "3 Tage"};
		QTest::newRow("a week") << 604800 << QStringList{"1 week", "1 semaine", "1 Woche"};
		// French takes the singular for zero, unlike English and German.
		QTest::newRow("zero") << 0 << QStringList{"0 seconds", "0 seconde", "0 Sekunden"};
		// 90 is not rounded to a minute or split into minutes and seconds; it stays a count of
		// seconds.
		QTest::newRow("other") << 90 << QStringList{"90 seconds", "90 secondes", "90 Sekunden"};
	}
	void ephemeralLifetimes() {
		QFETCH(int, seconds);
		QFETCH(QStringList, texts);
		for (int i = 0; i < kLanguages.size(); ++i) {
			utilstests::Language language(kLanguages[i]);
			QCOMPARE(Utils::getEphemeralFormatedTime(seconds), texts[i]);
		}
	}

	void calendar() {
		// The result is signed: an hour and a half forward is 5400, and the same times swapped
		// give -5400.
		QCOMPARE(Utils::secsTo("09:00", "10:30"), 5400);
		QCOMPARE(Utils::secsTo("10:30", "09:00"), -5400);
		// Text that is not a time yields 0, the same value as two equal times.
		QCOMPARE(Utils::secsTo("x", "09:00"), 0);
		QVERIFY(Utils::dateIsInMonth(QDate(2024, 1, 31), 1, 2024));
		// Months count from 1, so 0 does not stand for January.
		QVERIFY(!Utils::dateIsInMonth(QDate(2024, 1, 31), 0, 2024));
		const QDateTime lateToday = today(23, 59);
		const QDateTime earlyTomorrow = QDateTime(QDate::currentDate().addDays(1), QTime(0, 1));
		// Days are counted by calendar date, not by 24 hours: 23:59 to 00:01 is one day although
		// only 120 seconds pass.
		QCOMPARE(Utils::daysOffset(lateToday, earlyTomorrow), 1);
		QCOMPARE(Utils::timeOffset(lateToday, earlyTomorrow), 120);
		QCOMPARE(Utils::timeOffset(QTime(10, 0), QTime(9, 0)), -3600);
		// Hour 24 is refused and not carried over into the next day.
		QVERIFY(!Utils::createDateTime(QDate::currentDate(), 24, 0).isValid());
		QCOMPARE(Utils::createDateTime(QDate(2024, 2, 29), 8, 30, QTimeZone::utc()),
		         QDateTime(QDate(2024, 2, 29), QTime(8, 30), QTimeZone::utc()));
		QVERIFY(Utils::isCurrentDay(QDateTime::currentDateTime()));
		QVERIFY(Utils::isCurrentDay(QDate::currentDate()));
		QVERIFY(!Utils::isCurrentDay(QDateTime::currentDateTime().addDays(-1)));
		QVERIFY(Utils::isCurrentMonth(QDate::currentDate()));
		QVERIFY(!Utils::isCurrentYear(QDate(2000, 1, 1)));
		QVERIFY(Utils::datesAreEqual(QDate(2024, 5, 1), QDate(2024, 5, 1)));
		// 29 February has no match in 2025, so the result falls back to the last day of that
		// month.
		QCOMPARE(Utils::addYears(QDateTime(QDate(2024, 2, 29), QTime(1, 0)), 1).date(), QDate(2025, 2, 28));
		QCOMPARE(Utils::addSecs(lateToday, 120), earlyTomorrow);
		// Today's date-time shows its time whatever format is asked for.
		QCOMPARE(Utils::toDateTimeString(today(9, 5), "yyyy"), QString("09:05:00"));
		QCOMPARE(Utils::toDateTimeString(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5))), QString("2020/01/02 03:04:05"));
		// Lives until the end of the slot, so the two comparisons after it expect French names.
		utilstests::Language french("fr");
		// Qt turns a missing time into midnight when the date is valid, so this date-time is
		// valid.
		QCOMPARE(Utils::toDateMonthAndYearString(QDateTime(QDate(2024, 8, 1), QTime())), QString("août 2024"));
		QCOMPARE(Utils::toDateString(QDate(2024, 8, 1)), QString("jeu. 1, août"));
	}

	// The meeting form's length label, read from the two times it shows.
	void meetingDurations_data() {
		QTest::addColumn<QString>("start");
		QTest::addColumn<QString>("end");
		QTest::addColumn<QString>("text");
		QTest::newRow("an hour") << "09:00"
		                         << "10:00"
		                         << "1h";
		// 90 minutes split into 1h and 30mn. A part equal to zero is left out, as the rows for 60
		// and 45 minutes show.
		QTest::newRow("an hour and a half") << "09:00"
		                                    << "10:30"
		                                    << "1h30mn";
		QTest::newRow("minutes alone") << "09:15"
		                               << "10:00"
		                               << "45mn";
		QTest::newRow("up to 23:59") << "23:30"
		                             << "23:59"
		                             << "29mn";
		// 23:59 is the latest end within a day, which makes this the longest length: 1439 minutes.
		QTest::newRow("the whole day") << "00:00"
		                               << "23:59"
		                               << "23h59mn";
		QTest::newRow("nothing") << "14:00"
		                         << "14:00"
		                         << "";
		QTest::newRow("end before start") << "15:00"
		                                  << "14:30"
		                                  << "";
		// One minute below zero length, the nearest case on the other side of equal times.
		QTest::newRow("a minute early") << "10:00"
		                                << "09:59"
		                                << "";
		QTest::newRow("no start shown") << ""
		                                << "10:00"
		                                << "";
	}
	void meetingDurations() {
		QFETCH(QString, start);
		QFETCH(QString, end);
		QFETCH(QString, text);
		// Both entry points must give the same text for the same pair of times.
		QCOMPARE(MeetingTimes::durationText(start, end), text);
		QCOMPARE(Utils::meetingDurationText(start, end), text);
	}

	// A new meeting's end follows its start by an hour, within the start's day.
	void newMeetingEnds_data() {
		QTest::addColumn<QTime>("start");
		QTest::addColumn<QTime>("end");
		QTest::newRow("morning") << QTime(9, 0) << QTime(10, 0);
		// The last start that still gets its full hour: 22:59 plus one hour is exactly 23:59.
		QTest::newRow("an hour before the cap") << QTime(22, 59) << QTime(23, 59);
		// A full hour would end at 00:30 the next day, so the end is cut to 23:59 and 29 minutes
		// remain.
		QTest::newRow("capped") << QTime(23, 30) << QTime(23, 59);
		QTest::newRow("at the cap") << QTime(23, 59) << QTime(23, 59);
		// A meeting made now keeps its seconds; the cap has none, so the end may then precede it.
		QTest::newRow("seconds after the cap") << QTime(23, 59, 30) << QTime(23, 59);
		QTest::newRow("midnight") << QTime(0, 0) << QTime(1, 0);
	}
	void newMeetingEnds() {
		QFETCH(QTime, start);
		QFETCH(QTime, end);
		const QDate day(2030, 6, 12);
		const QDateTime begins(day, start);
		// Comparing whole date-times also proves that the end stays on the start's day.
		QCOMPARE(MeetingTimes::newMeetingEnd(begins), QDateTime(day, end));
		QCOMPARE(MeetingTimes::latestEnd(begins), QDateTime(day, QTime(23, 59)));
		// An invalid start gives an invalid end, not a time made up from defaults.
		QVERIFY(!MeetingTimes::newMeetingEnd(QDateTime()).isValid());
	}

	// Another day moves both times there; a new meeting's end is then rebuilt from its start, an edited
	// one's stays within its start and the day's end.
	void meetingOnAnotherDay_data() {
		QTest::addColumn<QTime>("start");
		QTest::addColumn<QTime>("end");
		QTest::addColumn<bool>("creation");
		QTest::addColumn<QTime>("newStart");
		QTest::addColumn<QTime>("newEnd");
		QTest::newRow("edited keeps both") << QTime(14, 0) << QTime(15, 30) << false << QTime(14, 0) << QTime(15, 30);
		// The end is raised to the start, leaving a meeting of zero length and not a negative one.
		QTest::newRow("edited end before start")
		    << QTime(15, 0) << QTime(14, 30) << false << QTime(15, 0) << QTime(15, 0);
		// The given end of 11:00 is ignored for a new meeting; 09:00 plus one hour gives 10:00.
		QTest::newRow("new ends an hour later") << QTime(9, 0) << QTime(11, 0) << true << QTime(9, 0) << QTime(10, 0);
		QTest::newRow("new capped") << QTime(23, 30) << QTime(23, 59) << true << QTime(23, 30) << QTime(23, 59);
	}
	void meetingOnAnotherDay() {
		QFETCH(QTime, start);
		QFETCH(QTime, end);
		QFETCH(bool, creation);
		QFETCH(QTime, newStart);
		QFETCH(QTime, newEnd);
		const QDate day(2030, 6, 12);
		// Times go in as hours and minutes only, so no seconds reach the result. A missing key in
		// the returned map would read as an invalid date-time and fail the comparisons.
		const QVariantMap times =
		    Utils::meetingTimesOnDay(day, start.hour(), start.minute(), end.hour(), end.minute(), creation);
		QCOMPARE(times.value("start").toDateTime(), QDateTime(day, newStart));
		QCOMPARE(times.value("end").toDateTime(), QDateTime(day, newEnd));
	}

	void fixedOffsetKeepsTheWallClock() {
		// Paris is on summer time in July, two hours ahead of UTC, so noon there is 10:00 UTC and
		// the offset is 7200 seconds.
		const QDateTime paris(QDate(2024, 7, 1), QTime(12, 0), QTimeZone("Europe/Paris"));
		const QDateTime fixed = DateFormat::toFixedOffset(paris);
		QCOMPARE(fixed.time(), QTime(12, 0));
		QCOMPARE(fixed.offsetFromUtc(), 7200);
		// The instant alone would also match after a plain conversion to UTC; together with the
		// wall clock and offset checks it pins down the result.
		QCOMPARE(fixed.toMSecsSinceEpoch(), paris.toMSecsSinceEpoch());
	}
};
// The Q_OBJECT class is defined in a .cpp file, so the moc output has to be included after it, at
// the end.
UTILS_TEST(TestUtilsDates)

#include "tst_utils_dates.moc"
