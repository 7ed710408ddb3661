#include <QRegularExpression>
#include <QTest>

#include "CallFixtures.h"
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/ChatMessage.h"

using namespace vantrope;
using namespace callfixtures;

namespace {
// The status codes of the answers sipp received, in order.
QList<int> answers(const testpeers::Sipp &sipp) {
	QList<int> codes;
	static const QRegularExpression status(QStringLiteral("^SIP/2\\.0 (\\d{3}) "), QRegularExpression::MultilineOption);
	auto it = status.globalMatch(QString::fromUtf8(sipp.trace()));
	while (it.hasNext())
		codes << it.next().captured(1).toInt();
	return codes;
}

// From headers of RFC 3261's grammar that are easy to read wrong (the table of
// tst_vantrope_address holds more), and broken ones; `name` is what the user sees.
struct FromCase {
	const char *row;
	QString from;
	bool valid;
	QString name;
};

QList<FromCase> fromCases() {
	const QString longName(300, QChar('x'));
	return {
	    {"quoted <", R"("a<b" <sip:bob@127.0.0.1>)", true, "a<b"},
	    {"quoted >", R"("a>b" <sip:bob@127.0.0.1>)", true, "a>b"},
	    {"a URI as the name", R"("sip:eve@evil.example" <sip:bob@127.0.0.1>)", true, "sip:eve@evil.example"},
	    {"an address as the name", R"("Eve <sip:eve@evil>" <sip:bob@127.0.0.1>)", true, "Eve <sip:eve@evil>"},
	    {"markup", R"("<b>Bob</b>" <sip:bob@127.0.0.1>)", true, "<b>Bob</b>"},
	    {"escapes", "\"say \\\"hi\\\" \\\\o/\" <sip:bob@127.0.0.1>", true, "say \"hi\" \\o/"},
	    {"tab", "\"a\tb\" <sip:bob@127.0.0.1>", true, "a\tb"},
	    {"utf-8", QString::fromUtf8("\"Zoë 日本\" <sip:bob@127.0.0.1>"), true, QString::fromUtf8("Zoë 日本")},
	    {"empty quoted name", R"("" <sip:bob@127.0.0.1>)", true, ""},
	    {"no name", "<sip:bob@127.0.0.1>", true, ""},
	    {"bare address", "sip:bob@127.0.0.1", true, ""},
	    {"token name with spaces", "Bob de la Smith <sip:bob@127.0.0.1>", true, "Bob de la Smith"},
	    {"%40 in the user", R"("B" <sip:b%40c@127.0.0.1>)", true, "B"},
	    {"300 characters", "\"" + longName + "\" <sip:bob@127.0.0.1>", true, longName},
	    {"unclosed quote", "\"unclosed <sip:bob@127.0.0.1>", false, ""},
	    {"unclosed <", "Bob <sip:bob@127.0.0.1", false, ""},
	    {"name after the address", R"(<sip:bob@127.0.0.1> "Bob")", false, ""},
	};
}
} // namespace

// What peers' requests carry, read as the standard writes it: a From written in any
// way the grammar allows reaches the user with the name as written; a broken From, or
// a broken offer, is refused before anything else, and the core goes on.
class TestRequests : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void invite_data();
	void invite();
	void otherRequests_data();
	void otherRequests();
	void subscribeToAnUnknownPackage();
	void fingerprintWithoutDigestIsRefused();

private:
	QStringList sippArguments(const QString &from) const {
		return {QString("127.0.0.1:%1").arg(mPeer.port), "-s", "bob", "-m", "1", "-key", "from", from};
	}
	bool runSipp(testpeers::Sipp &sipp, const QString &scenario, const QStringList &arguments) {
		if (!sipp.start(scenario, "u1", mDir.path(), arguments)) return false;
		return QTest::qWaitFor([&] { return sipp.process.state() == QProcess::NotRunning; }, 15000) &&
		       sipp.process.exitCode() == 0;
	}

	// A check that no call reached the user ends on the next one reaching it: the first since `before`.
	void nextCallIsTheFirstSince(size_t before) {
		testpeers::Sipp next;
		QVERIFY(next.start("uac_invite_from.xml", "u1", mDir.path(), sippArguments("\"Next\" <sip:n@127.0.0.1>")));
		QTRY_COMPARE_WITH_TIMEOUT(mPeer.events->created.size(), before + 1, 10000);
		QCOMPARE(mPeer.events->created.back()->getRemoteAddress()->getDisplayName(), std::string("Next"));
		mPeer.events->created.back()->decline(Reason::Declined);
		QTRY_VERIFY_WITH_TIMEOUT(next.process.state() == QProcess::NotRunning, 15000);
	}

	QTemporaryDir mDir;
	Peer mPeer;
};

void TestRequests::initTestCase() {
	QVERIFY(mDir.isValid());
	QVERIFY(mPeer.start(mDir.path(), "bob"));
}

void TestRequests::invite_data() {
	QTest::addColumn<QString>("from");
	QTest::addColumn<bool>("valid");
	QTest::addColumn<QString>("name");
	for (const auto &c : fromCases())
		QTest::newRow(c.row) << c.from << c.valid << c.name;
}

void TestRequests::invite() {
	QFETCH(QString, from);
	QFETCH(bool, valid);
	QFETCH(QString, name);
	const size_t before = mPeer.events->created.size();
	testpeers::Sipp sipp;
	QVERIFY(sipp.start("uac_invite_from.xml", "u1", mDir.path(), sippArguments(from)));
	if (valid) {
		QTRY_COMPARE_WITH_TIMEOUT(mPeer.events->created.size(), before + 1, 10000);
		const auto call = mPeer.events->created.back();
		QCOMPARE(QString::fromStdString(call->getRemoteAddress()->getDisplayName()), name);
		QTRY_COMPARE_WITH_TIMEOUT(call->getState(), Call::State::IncomingReceived, 5000);
		QCOMPARE(call->decline(Reason::Declined), 0);
	}
	QTRY_VERIFY_WITH_TIMEOUT(sipp.process.state() == QProcess::NotRunning, 15000);
	QCOMPARE(sipp.process.exitCode(), 0);
	const auto codes = answers(sipp);
	if (valid) {
		QVERIFY2(codes.contains(180) && !codes.contains(400), qPrintable(sipp.trace()));
		return;
	}
	// Refused before it rang: the only answers are the trying and the refusal.
	QVERIFY2(!codes.contains(180) && codes.contains(400), qPrintable(sipp.trace()));
	nextCallIsTheFirstSince(before);
}

void TestRequests::otherRequests_data() {
	QTest::addColumn<QString>("method");
	QTest::addColumn<QString>("from");
	QTest::addColumn<bool>("valid");
	QTest::addColumn<QString>("name");
	for (const char *method : {"MESSAGE", "SUBSCRIBE", "NOTIFY"})
		for (const auto &c : fromCases())
			QTest::newRow(qPrintable(QString("%1, %2").arg(method, c.row))) << method << c.from << c.valid << c.name;
}

void TestRequests::otherRequests() {
	QFETCH(QString, method);
	QFETCH(QString, from);
	QFETCH(bool, valid);
	QFETCH(QString, name);
	const size_t before = mPeer.events->received.size();
	testpeers::Sipp sipp;
	QVERIFY(runSipp(sipp, "uac_" + method.toLower() + "_from.xml",
	                sippArguments(from) + QStringList{"-key", "event", "no-such-package"}));
	// A valid MESSAGE is taken; SUBSCRIBE is for a package we do not serve, NOTIFY outside any subscription.
	const int expected = !valid ? 400 : method == "MESSAGE" ? 200 : method == "SUBSCRIBE" ? 489 : 481;
	QCOMPARE(answers(sipp), QList<int>{expected});
	if (method != "MESSAGE") return;
	if (valid) {
		QTRY_COMPARE_WITH_TIMEOUT(mPeer.events->received.size(), before + 1, 5000);
		QCOMPARE(QString::fromStdString(mPeer.events->received.back()->getFromAddress()->getDisplayName()), name);
		return;
	}
	// Nothing was stored or told: the next message is the first since.
	testpeers::Sipp next;
	QVERIFY(runSipp(next, "uac_message_from.xml",
	                sippArguments("\"Next\" <sip:n@127.0.0.1>") + QStringList{"-key", "event", "none"}));
	QTRY_COMPARE_WITH_TIMEOUT(mPeer.events->received.size(), before + 1, 5000);
	QCOMPARE(mPeer.events->received.back()->getFromAddress()->getDisplayName(), std::string("Next"));
}

void TestRequests::subscribeToAnUnknownPackage() {
	testpeers::Sipp sipp;
	QVERIFY(runSipp(sipp, "uac_subscribe_from.xml",
	                sippArguments("<sip:watcher@127.0.0.1>") + QStringList{"-key", "event", "presence.winfo;id=1"}));
	const QString trace = QString::fromUtf8(sipp.trace());
	QCOMPARE(answers(sipp), QList<int>{489});
	// What we do serve, so that the watcher knows not to ask again for this one.
	QVERIFY2(trace.contains(QRegularExpression("^Allow-Events: refer\\r?$", QRegularExpression::MultilineOption)),
	         qPrintable(trace));
	// The package we notify for exists only with the REFER that made it.
	testpeers::Sipp refer;
	QVERIFY(runSipp(refer, "uac_subscribe_from.xml",
	                sippArguments("<sip:watcher@127.0.0.1>") + QStringList{"-key", "event", "refer"}));
	QCOMPARE(answers(refer), QList<int>{481});
}

void TestRequests::fingerprintWithoutDigestIsRefused() {
	const size_t before = mPeer.events->created.size();
	testpeers::Sipp sipp;
	// The scenario checks the 488 itself; the blanks after the digest's name are all the fingerprint holds.
	QVERIFY(runSipp(sipp, "uac_fingerprint_without_digest.xml",
	                {QString("127.0.0.1:%1").arg(mPeer.port), "-s", "bob", "-m", "1", "-key", "blanks", "   "}));
	// Still running, and no call was made of it.
	nextCallIsTheFirstSince(before);
}

QTEST_GUILESS_MAIN(TestRequests)
#include "tst_vantrope_requests.moc"
