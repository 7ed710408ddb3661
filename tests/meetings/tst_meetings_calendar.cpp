/*
 * Checks the iCalendar export on one awkward meeting. Its text is compared byte for byte with a
 * stored file, then written out and read by a separate Python parser, so that a mistake shared by
 * the writer and the stored file still shows. A data-driven test covers the identifier with and
 * without a meeting address, and the last test covers writing and opening the file, with a URL
 * handler taking the place of the desktop. The tests share one temporary folder, and a fixed time
 * keeps the text equal from run to run.
 */
#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QUrl>

#include "../common/TestPaths.h"
#include "core/conference/MeetingCalendar.h"

namespace {
// What a click on a calendar file would start: here, nothing; it notes the file.
class CalendarHandler : public QObject {
	Q_OBJECT
public:
	QList<QUrl> opened;
public slots:
	void open(const QUrl &url) { opened << url; }
};

// A meeting of outside texts: separators, a quote, line ends that try to start properties of
// their own, and a long description of accented letters that must be folded between characters.
MeetingCalendar::Meeting meeting() {
	MeetingCalendar::Meeting m;
	m.uri = "sip:meeting-7@conf.example.org";
	m.organizerAddress = "sip:alice@example.org";
	m.organizerName = "Alice \"the\" Boss: chair";
	m.subject = "Plan; budget, Q1 \\ review";
	// One of these accented letters takes two bytes in UTF-8, so the forty make 80 bytes and
	// cannot fit on one 75-byte line: a fold must fall among them, and one placed by byte count
	// alone could cut a letter in half.
	m.description = "Line one\nLine two\r\nATTENDEE:sip:mallory@evil.example\n" + QString(40, QChar(0xe9));
	const QTimeZone moscow("Europe/Moscow"); // three hours ahead, no daylight saving
	m.start = QDateTime(QDate(2026, 3, 14), QTime(9, 30), moscow);
	m.end = m.start.addSecs(45 * 60);
	// Four entries go in, but the parser is expected to report three: the one with a name and no
	// address is left out, the one with an address and no name stays.
	m.attendees = {{"sip:bob@example.org", "Bob"},
	               {"sip:carol@example.org", ""},
	               {"", "Nobody"},
	               {"sip:alice@example.org", "Alice \"the\" Boss: chair"}};
	return m;
}

const QDateTime kNow(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
} // namespace

// The iCalendar export of a meeting.
class TestMeetingCalendar : public QObject {
	Q_OBJECT

private slots:
	void initTestCase() { QVERIFY(mDir.isValid()); }
	void matchesTheGoldenFile();
	void readsBackWithAnotherParser();
	void uids_data();
	void uids();
	void exportOpensOnlyWhatItWrote();

private:
	QTemporaryDir mDir;
};

void TestMeetingCalendar::matchesTheGoldenFile() {
	QFile golden(testpaths::sourcePath("tests/meetings/fixtures/conference.ics"));
	QVERIFY(golden.open(QIODevice::ReadOnly));
	const QByteArray text = MeetingCalendar::text(meeting(), kNow);
	QCOMPARE(text, golden.readAll());
	// Each '\n' ends a line, so counting them keeps the ended lines and drops the piece after the
	// last.
	for (const QByteArray &line : text.split('\n').mid(0, text.count('\n'))) {
		QVERIFY2(line.endsWith('\r') && !line.chopped(1).contains('\r'), line.constData());
		// The '\r' is still attached after the split: 76 bytes are the 75 that iCalendar allows,
		// plus that one.
		QVERIFY2(line.size() <= 76, line.constData());
	}
}

void TestMeetingCalendar::readsBackWithAnotherParser() {
	const QString path = mDir.filePath("conference.ics");
	QVERIFY(MeetingCalendar::write(path, MeetingCalendar::text(meeting(), kNow)));
	// Debian's interpreter, where python3-icalendar lives.
	QProcess python;
	python.start("/usr/bin/python3", {"-c", R"(
import sys, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
events = [c for c in cal.walk('VEVENT')]
e = events[0]
print(len(events))
print(e['SUMMARY'])
print(e.decoded('DTSTART').isoformat())
print(e.decoded('DTEND').isoformat())
print(e['ORGANIZER'], e['ORGANIZER'].params.get('CN'))
print(' '.join(str(a) for a in e.get('ATTENDEE')))
print(repr(str(e['DESCRIPTION'])))
)",
	                                  path});
	QVERIFY(python.waitForFinished(30000));
	QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
	const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split('\n');
	// value() gives an empty string past the end, so output that is too short fails a comparison
	// instead of stopping the program.
	QCOMPARE(lines.value(0), "1");
	QCOMPARE(lines.value(1), "Plan; budget, Q1 \\ review");
	// 09:30 at three hours ahead of UTC is 06:30, and 45 minutes later it is 07:15.
	QCOMPARE(lines.value(2), "2026-03-14T06:30:00+00:00");
	QCOMPARE(lines.value(3), "2026-03-14T07:15:00+00:00");
	// The double quotes are gone from the name, as a quoted parameter value cannot hold them; the
	// colon can stay.
	QCOMPARE(lines.value(4), "sip:alice@example.org Alice the Boss: chair");
	QCOMPARE(lines.value(5), "sip:bob@example.org sip:carol@example.org sip:alice@example.org");
	// The line ends stay inside the description: no attendee was added.
	QCOMPARE(lines.value(6),
	         "'Line one\\nLine two\\nATTENDEE:sip:mallory@evil.example\\n" + QString(40, QChar(0xe9)) + "'");
}

void TestMeetingCalendar::uids_data() {
	QTest::addColumn<QString>("uri");
	QTest::addColumn<QString>("uid");
	QTest::newRow("address") << "sip:meeting-7@conf.example.org"
	                         << "meeting-7-at-conf.example.org";
	// The start goes into the identifier in UTC, 09:30 in Moscow giving 063000, followed by the
	// organizer's address with its '@' spelled out.
	QTest::newRow("no address: start and organizer") << ""
	                                                 << "20260314063000-alice-at-example.org";
}

void TestMeetingCalendar::uids() {
	QFETCH(QString, uri);
	auto m = meeting();
	m.uri = uri;
	QTEST(MeetingCalendar::uid(m), "uid");
	const QByteArray text = MeetingCalendar::text(m, kNow);
	// The leading line end makes this match a property at the start of a line, not the same
	// letters within a value.
	QCOMPARE(text.contains("\r\nLOCATION:"), !uri.isEmpty());
	QCOMPARE(text.contains("\r\nURL:"), !uri.isEmpty());
}

void TestMeetingCalendar::exportOpensOnlyWhatItWrote() {
	CalendarHandler handler;
	// Holds for the whole process: file URLs given to QDesktopServices now reach the slot, found
	// by its name.
	QDesktopServices::setUrlHandler("file", &handler, "open");
	const QString path = mDir.filePath("exported/conference.ics");
	// The folder is missing: nothing is written, nothing opened.
	QVERIFY(!MeetingCalendar::exportAndOpen(path, "first"));
	QVERIFY(handler.opened.isEmpty());
	QVERIFY(QDir().mkpath(mDir.filePath("exported")));
	QVERIFY(MeetingCalendar::exportAndOpen(path, MeetingCalendar::text(meeting(), kNow)));
	QCOMPARE(handler.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
	QFile file(path);
	QVERIFY(file.open(QIODevice::ReadOnly));
	QVERIFY(file.readAll().startsWith("BEGIN:VCALENDAR\r\n"));
	QDesktopServices::unsetUrlHandler("file");
}

QTEST_MAIN(TestMeetingCalendar)
#include "tst_meetings_calendar.moc"
