// Calls from sipp ring the application's core: answered automatically, or shown on
// the desktop through a notification service of the test's own on a private bus,
// whose actions answer or decline the call; the unread badge follows missed calls.
#include "../call/CallFixture.h"
#include "../vantrope/TestPeers.h"
#include "NotifiedApp.h"
#include "SippCallers.h"
#include "core/setting/SettingsCore.h"
#include "tool/notification/EventCountNotifier.h"
#include "tool/notification/NotificationBackend.h"
#include "tool/shortcut/KeyboardShortcuts.h"
#include "vantrope/CallLog.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace callfixture;
using desktopbus::FakeNotifications;

class TestIncomingCalls : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	FakeNotifications *mDesktop;
	App *mApp;
	SippCallers mCallers{"me"};

	testpeers::Sipp &callIn(const QString &scenario, const QStringList &extra) {
		return mCallers.call(scenario, extra);
	}
	testpeers::Sipp &namedCall(const QString &name, const QString &user, int pauseMs = 500) {
		return callIn("uac_named_call.xml", {"-m", "1", "-d", QString::number(pauseMs), "-key", "caller_name", name,
		                                     "-key", "caller_user", user});
	}
	static bool finishedCleanly(testpeers::Sipp &sipp) { return SippCallers::finishedCleanly(sipp); }
	static int callLogs(vantrope::Call::Status status) {
		return fromSipThread([status]() {
			int count = 0;
			for (const auto &log : core()->getCallLogs())
				count += log->getStatus() == status;
			return count;
		});
	}
	static void setAutoAnswer(bool on) {
		inSipThread([on]() { SettingsModel::getInstance()->setAutoAnswerEnabled(on); });
	}

public:
	TestIncomingCalls(FakeNotifications *desktop, App *app) : mDesktop(desktop), mApp(app) {}

private slots:
	void initTestCase() {
		QVERIFY(mDir.isValid());
		inSipThread([]() { addAccount({ownAddress("me")}); });
	}
	void init() {
		setAutoAnswer(false);
		mDesktop->shown.clear();
		mDesktop->closed.clear();
		mDesktop->docks.clear();
	}
	void cleanup() {
		QTRY_COMPARE_WITH_TIMEOUT(fromSipThread([]() { return core()->getCallsNb(); }), 0, 15000);
		mCallers.clear();
	}

	void autoAnswerTakesTheCall() {
		setAutoAnswer(true);
		const int before = callLogs(vantrope::Call::Status::Success);
		auto &sipp = namedCall("Auto", "auto");
		QVERIFY(finishedCleanly(sipp));
		QTRY_COMPARE_WITH_TIMEOUT(callLogs(vantrope::Call::Status::Success), before + 1, 5000);
		QVERIFY(mDesktop->shown.isEmpty());
	}

	// The name is plain text on its line; the address goes into the body, where markup is read, escaped.
	void ringingCallShownAndAccepted() {
		auto &sipp = namedCall("Ann & Bob's", "a&b", 300);
		QTRY_COMPARE_WITH_TIMEOUT(mDesktop->shown.size(), 1, 10000);
		const auto shown = mDesktop->shown.first();
		QCOMPARE(shown.summary, QString("Ann & Bob's"));
		QVERIFY2(shown.body.startsWith("sip:a&amp;b@127.0.0.1"), qPrintable(shown.body));
		QCOMPARE(shown.actions, (QStringList{"default", "", "accept", "Accept", "decline", "Decline"}));
		QCOMPARE(shown.hints.value("category").toString(), QString("call.incoming"));
		mDesktop->invoke(shown.id, "accept");
		QVERIFY(finishedCleanly(sipp));
		QVERIFY(mDesktop->closed.contains(shown.id));
	}

	void declineRefusesTheCall() {
		const int before = callLogs(vantrope::Call::Status::Declined);
		auto &sipp = namedCall("Carl", "carl");
		QTRY_COMPARE_WITH_TIMEOUT(mDesktop->shown.size(), 1, 10000);
		mDesktop->invoke(mDesktop->shown.first().id, "decline");
		QVERIFY(finishedCleanly(sipp));
		QTRY_COMPARE_WITH_TIMEOUT(callLogs(vantrope::Call::Status::Declined), before + 1, 5000);
		QTRY_VERIFY_WITH_TIMEOUT(mDesktop->closed.contains(mDesktop->shown.first().id), 5000);
	}

	// Ctrl+Shift+D declines the first ringing call and Ctrl+Shift+A answers it, in any window of the program.
	void shortcutsDeclineAndAnswer() {
		QWindow window;
		auto shortcuts = KeyboardShortcuts::getInstance(&window);
		QVERIFY(shortcuts);
		QCOMPARE(KeyboardShortcuts::getInstance(nullptr), shortcuts);
		QShortcut *accept = shortcuts->acceptShortcut();
		QShortcut *decline = shortcuts->declineShortcut();
		QCOMPARE(accept->parent(), &window);
		QCOMPARE(accept->key(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
		QCOMPARE(decline->key(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
		QCOMPARE(accept->context(), Qt::ApplicationShortcut);
		QCOMPARE(decline->context(), Qt::ApplicationShortcut);
		auto ringing = [this]() { return mApp->getCallList()->getFirstIncomingCall(); };

		const int declined = callLogs(vantrope::Call::Status::Declined);
		auto &carl = namedCall("Carl", "carl");
		QTRY_VERIFY_WITH_TIMEOUT(ringing(), 10000);
		QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
		QVERIFY(finishedCleanly(carl));
		QTRY_COMPARE_WITH_TIMEOUT(callLogs(vantrope::Call::Status::Declined), declined + 1, 5000);

		const int answered = callLogs(vantrope::Call::Status::Success);
		auto &ann = namedCall("Ann", "ann", 300);
		QTRY_VERIFY_WITH_TIMEOUT(ringing(), 10000);
		QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
		QVERIFY(finishedCleanly(ann));
		QTRY_COMPARE_WITH_TIMEOUT(callLogs(vantrope::Call::Status::Success), answered + 1, 5000);
	}

	// The caller gives up: the notification goes, the missed call raises the badge and the docks' count.
	void callEndedElsewhereClosesItAndCountsAsMissed() {
		const int missed = fromSipThread([]() { return core()->getMissedCallsCount(); });
		auto &sipp = callIn("uac_ring_cancel.xml", {"-m", "1", "-d", "1000"});
		QTRY_COMPARE_WITH_TIMEOUT(mDesktop->shown.size(), 1, 10000);
		QVERIFY(finishedCleanly(sipp));
		QTRY_VERIFY_WITH_TIMEOUT(mDesktop->closed.contains(mDesktop->shown.first().id), 5000);
		QTRY_COMPARE_WITH_TIMEOUT(fromSipThread([]() { return core()->getMissedCallsCount(); }), missed + 1, 5000);
		QTRY_COMPARE_WITH_TIMEOUT(mApp->getEventCountNotifier()->getShownCount(), missed + 1, 5000);
		QTRY_VERIFY_WITH_TIMEOUT(!mDesktop->docks.isEmpty(), 5000);
		QCOMPARE(mDesktop->docks.last().value("count").toLongLong(), qint64(missed + 1));
		QCOMPARE(mDesktop->docks.last().value("count-visible").toBool(), true);
	}

	// The docks hear the count, at most 99, and whether to show it.
	void badgeCountForDocks() {
		auto *badge = mApp->getEventCountNotifier();
		const std::pair<int, bool> cases[] = {{150, false}, {99, false}, {7, true}, {0, false}};
		for (const auto &[count, hide] : cases) {
			mDesktop->docks.clear();
			badge->apply({count, hide, true});
			QTRY_COMPARE_WITH_TIMEOUT(mDesktop->docks.size(), 1, 5000);
			QCOMPARE(mDesktop->docks.first().value("count").toLongLong(), qint64(std::min(count, 99)));
			QCOMPARE(mDesktop->docks.first().value("count-visible").toBool(), count > 0 && !hide);
		}
		QVERIFY(!badge->isBlinking());
	}

	// A new default account: the badge has its count again before the application tells of the change.
	void badgeCountedBeforeTheDefaultAccountIsTold() {
		auto *badge = mApp->getEventCountNotifier();
		const int count = fromSipThread([]() { return AbstractEventCountNotifier::getEventCount(); });
		badge->apply({count + 5, false, false});
		QList<int> shownWhenTold;
		QObject scope;
		connect(mApp, &App::defaultAccountChanged, &scope, [&]() { shownWhenTold << badge->getShownCount(); });
		inSipThread([]() {
			const auto first = core()->getDefaultAccount();
			core()->setDefaultAccount(addAccount({ownAddress("other")}));
			core()->setDefaultAccount(first);
		});
		QTRY_COMPARE_WITH_TIMEOUT(shownWhenTold.size(), 2, 5000);
		QCOMPARE(shownWhenTold, QList<int>({count, count}));
		inSipThread([]() {
			for (const auto &account : core()->getAccountList())
				if (account->getParams()->getIdentityAddress()->getUsername() == "other")
					core()->removeAccount(account);
		});
	}

	// A ringing call's caller texts reach the configured program as single arguments, never through a shell.
	void externalCommandGetsLiteralArguments() {
		const QString out = mDir.path() + "/arguments.txt";
		const QString script = mDir.path() + "/record.sh";
		QFile file(script);
		QVERIFY(file.open(QIODevice::WriteOnly));
		file.write(QString("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > %1.tmp && mv %1.tmp %1\n")
		               .arg(out)
		               .toUtf8());
		file.close();
		QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
		inSipThread([script]() {
			core()->getConfig()->setString("ui", "command_line", (script + " $1 \"called by $2\"").toStdString());
		});
		const QString pwned = mDir.path() + "/pwned";
		const QString name = QString("Eve; $(touch %1) `touch %1` 'q'").arg(pwned);
		setAutoAnswer(true);
		auto &sipp = namedCall(name, "eve");
		QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
		QVERIFY(finishedCleanly(sipp));
		QFile written(out);
		QVERIFY(written.open(QIODevice::ReadOnly));
		QCOMPARE(QString::fromUtf8(written.readAll()), "eve\ncalled by " + name + "\n");
		QVERIFY(!QFile::exists(pwned));
		inSipThread([]() { core()->getConfig()->setString("ui", "command_line", ""); });
	}

	// Do not disturb: nothing is shown, and the end of the last call silences the tones.
	void doNotDisturb() {
		inSipThread([]() { SettingsModel::getInstance()->enableDnd(true); });
		QTRY_VERIFY_WITH_TIMEOUT(mApp->getSettings()->dndEnabled(), 5000);
		inSipThread([]() { SettingsModel::getInstance()->setCallToneIndicationsEnabled(true); });
		auto &sipp = callIn("uac_ring_cancel.xml", {"-m", "1", "-d", "500"});
		QVERIFY(finishedCleanly(sipp));
		QTRY_VERIFY_WITH_TIMEOUT(!fromSipThread([]() { return core()->callToneIndicationsEnabled(); }), 5000);
		// The next call, with do not disturb off again, is the first one shown.
		inSipThread([]() { SettingsModel::getInstance()->enableDnd(false); });
		QTRY_VERIFY_WITH_TIMEOUT(!mApp->getSettings()->dndEnabled(), 5000);
		auto &next = callIn("uac_ring_cancel.xml", {"-m", "1", "-d", "500"});
		QTRY_COMPARE_WITH_TIMEOUT(mDesktop->shown.size(), 1, 10000);
		QCOMPARE(mDesktop->shown.first().summary, QString("Ringer 1"));
		QVERIFY(finishedCleanly(next));
	}

	// While the session is locked notifications wait; the unlock shows them in order, without a
	// call that stopped ringing meanwhile.
	void heldWhileLocked() {
		mApp->setSessionLocked(true);
		auto *backend = mApp->getNotificationBackend();
		for (const char *text : {"one", "two", "three"})
			backend->sendNotification(AbstractNotificationBackend::ReceivedMessage,
			                          {{"message", QString(text)}, {"chatRoomName", "Room"}, {"isGroupChat", false}});
		auto &sipp = callIn("uac_ring_cancel.xml", {"-m", "1", "-d", "300"});
		QVERIFY(finishedCleanly(sipp));
		QTRY_COMPARE_WITH_TIMEOUT(static_cast<NotificationBackend *>(backend)->getPendingCount(), 4, 5000);
		// Our side has ended the call, and what it told this thread of it has arrived, before the unlock.
		QTRY_COMPARE_WITH_TIMEOUT(fromSipThread([]() { return core()->getCallsNb(); }), 0, 15000);
		QCoreApplication::sendPostedEvents();
		mApp->setSessionLocked(false);
		QTRY_COMPARE_WITH_TIMEOUT(mDesktop->shown.size(), 3, 5000);
		QStringList bodies;
		for (const auto &shown : mDesktop->shown)
			bodies << shown.body;
		QCOMPARE(bodies, (QStringList{"one", "two", "three"}));
	}

	// Fifty callers in a second: the program keeps answering, shows one notification a ringing call
	// and takes each away, and keeps every call's log.
	void floodOfCalls() {
		const int missed = callLogs(vantrope::Call::Status::Missed);
		auto &sipp = callIn("uac_ring_cancel.xml", {"-m", "50", "-r", "50", "-l", "50", "-d", "1500"});
		QVERIFY(QTest::qWaitFor([&]() { return sipp.process.state() == QProcess::NotRunning; }, 60000));
		QTRY_COMPARE_WITH_TIMEOUT(callLogs(vantrope::Call::Status::Missed), missed + 50, 15000);
		QVERIFY(mDesktop->shown.size() <= 50);
		QTRY_COMPARE_WITH_TIMEOUT(mDesktop->closed.size(), mDesktop->shown.size(), 10000);
		// Both threads still answer at once.
		QCOMPARE(fromSipThread([]() { return core()->getCallsNb(); }), 0);
	}
};

int main(int argc, char *argv[]) {
	return notifiedapp::run<TestIncomingCalls>(argc, argv, callfixture::startCore, [](App &app, bool set) {
		app.setCallList(set ? CallList::create() : nullptr);
	});
}

#include "tst_incoming_calls.moc"
