/*
 * Checks refusalFor, which gives the status and phrase we decline with, and reasonFromStatus,
 * which reads a received status as a Reason. Each test takes its rows from the function of the
 * same name ending in _data, which Qt Test runs first. The directions have separate tables because
 * one is not the inverse of the other: DoNotDisturb goes out as 600, yet 600 comes back as Busy.
 */
#include <QTest>

#include "vantrope/internal/SipReason.h"

using vantrope::Reason;
using namespace vantrope::internal;

// The status table reads both ways, but not symmetrically: these rows are the ones a
// tidy-up of the table would break.
class TestSipReason : public QObject {
	Q_OBJECT

private slots:
	void refusals_data();
	void refusals();
	void received_data();
	void received();
};

void TestSipReason::refusals_data() {
	QTest::addColumn<Reason>("reason");
	QTest::addColumn<int>("status");
	QTest::addColumn<QString>("phrase");
	QTest::newRow("busy") << Reason::Busy << 486 << "Busy Here";
	QTest::newRow("do not disturb") << Reason::DoNotDisturb << 600 << "Busy Everywhere";
	// NotAnswered leaves as 480, but a received 480 reads as TemporarilyUnavailable, so neither
	// table can be derived from the other.
	QTest::newRow("not answered") << Reason::NotAnswered << 480 << "Temporarily Unavailable";
	QTest::newRow("not found") << Reason::NotFound << 404 << "Not Found";
	// Reasons we only ever receive decline plainly.
	QTest::newRow("unauthorized") << Reason::Unauthorized << 603 << "Decline";
	QTest::newRow("none") << Reason::None << 603 << "Decline";
}

void TestSipReason::refusals() {
	QFETCH(Reason, reason);
	QFETCH(int, status);
	QFETCH(QString, phrase);
	const auto refusal = refusalFor(reason);
	QCOMPARE(refusal.status, status);
	QCOMPARE(QString::fromUtf8(refusal.phrase), phrase);
}

void TestSipReason::received_data() {
	QTest::addColumn<int>("status");
	QTest::addColumn<Reason>("reason");
	QTest::newRow("600 reads as busy") << 600 << Reason::Busy;
	QTest::newRow("480") << 480 << Reason::TemporarilyUnavailable;
	QTest::newRow("407") << 407 << Reason::Unauthorized;
	QTest::newRow("604") << 604 << Reason::NotFound;
	QTest::newRow("503") << 503 << Reason::IOError;
	// A status without an entry must still give a Reason.
	QTest::newRow("unlisted") << 499 << Reason::Unknown;
}

void TestSipReason::received() {
	QFETCH(int, status);
	QFETCH(Reason, reason);
	QCOMPARE(reasonFromStatus(status), reason);
}

QTEST_GUILESS_MAIN(TestSipReason)
#include "tst_vantrope_sipreason.moc"
