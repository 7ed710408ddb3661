/*
 * Turns iCalendar texts into contents, hands them to the factory and compares the conference info
 * that comes back, or checks that none does. Each test function runs once per row of the function
 * of the same name ending in _data, which fetches its columns by name. The rows name or hold
 * fixture texts, and the helpers wrap these as text/calendar contents, so nothing here needs a
 * core or a network.
 */
#include "../common/TestPaths.h"
#include <QFile>
#include <QTest>

#include "vantrope/Address.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Content.h"
#include "vantrope/Factory.h"

using namespace vantrope;

// Lets the enum travel in a QVariant, which a test data column of this type needs. It has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ConferenceInfo::State)

namespace {
std::shared_ptr<Content> calendarContent(const QByteArray &text) {
	auto content = std::make_shared<Content>();
	content->setType("text");
	content->setSubtype("calendar");
	content->setUtf8Text(text.toStdString());
	return content;
}

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray fixture(const QString &name) {
	QFile file(testpaths::sourcePath("tests/vantrope/fixtures/" + name));
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A null address becomes an empty string, so a row can expect "" where the info has no address.
std::string uriOf(const std::shared_ptr<const Address> &address) {
	return address ? address->asStringUriOnly() : std::string();
}
} // namespace

// Meeting invitations read from iCalendar contents.
class TestICalendar : public QObject {
	Q_OBJECT

private slots:
	void invitationsAreRead_data();
	void invitationsAreRead();
	void whatIsNoInvitationGivesNothing_data();
	void whatIsNoInvitationGivesNothing();
};

void TestICalendar::invitationsAreRead_data() {
	QTest::addColumn<QString>("file");
	QTest::addColumn<ConferenceInfo::State>("state");
	QTest::addColumn<QString>("subject");
	QTest::addColumn<QString>("uri");
	QTest::addColumn<qint64>("start");
	QTest::addColumn<int>("minutes");
	QTest::addColumn<int>("sequence");
	QTest::newRow("new, UTC start and a duration")
	    << "invitation.ics" << ConferenceInfo::State::New << "Weekly review"
	    << "sip:conference-42@conf.example.org" << qint64(1736085600) << 90 << 0;
	// This start is 3600 seconds after the first row's, so the meeting moved by an hour.
	QTest::newRow("updated, in a time zone with an end")
	    << "updated.ics" << ConferenceInfo::State::Updated << "Weekly review (moved)"
	    << "sip:conference-42@conf.example.org" << qint64(1736089200) << 30 << 2;
	QTest::newRow("cancelled") << "cancelled.ics" << ConferenceInfo::State::Cancelled << "Weekly review"
	                           << "" << qint64(1736085600) << 0 << 3;
}

void TestICalendar::invitationsAreRead() {
	QFETCH(QString, file);
	const QByteArray text = fixture(file);
	// Stops here when the fixture was not read, before the parser could be blamed for it.
	QVERIFY(!text.isEmpty());
	auto info = Factory::get()->createConferenceInfoFromIcalendarContent(calendarContent(text));
	QVERIFY(info);
	QTEST(info->getState(), "state");
	QTEST(QString::fromStdString(info->getSubject()), "subject");
	QTEST(QString::fromStdString(uriOf(info->getUri())), "uri");
	// QTEST needs the very type of the column, hence the casts here and below.
	QTEST(qint64(info->getDateTime()), "start");
	QTEST(int(info->getDuration()), "minutes");
	QTEST(int(info->getIcsSequence()), "sequence");
	QCOMPARE(uriOf(info->getOrganizer()), std::string("sip:alice@example.org"));
}

void TestICalendar::whatIsNoInvitationGivesNothing_data() {
	QTest::addColumn<QByteArray>("text");
	QTest::addColumn<bool>("calendar");
	QTest::newRow("calendar without an event") << fixture("no_event.ics") << true;
	QTest::newRow("not iCalendar at all") << QByteArray("hello") << true;
	QTest::newRow("empty") << QByteArray() << true;
	// The first test reads this same text successfully, so here only the content's type can make
	// the difference.
	QTest::newRow("an invitation, but as plain text") << fixture("invitation.ics") << false;
}

void TestICalendar::whatIsNoInvitationGivesNothing() {
	QFETCH(QByteArray, text);
	QFETCH(bool, calendar);
	auto content = calendar ? calendarContent(text) : Content::createText(text.toStdString());
	QVERIFY(!Factory::get()->createConferenceInfoFromIcalendarContent(content));
	QVERIFY(!Factory::get()->createConferenceInfoFromIcalendarContent(nullptr));
}

QTEST_GUILESS_MAIN(TestICalendar)
#include "tst_vantrope_icalendar.moc"
