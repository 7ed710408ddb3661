// Presence follows the calls: busy while one runs, online once none does, and kamailio on the
// loopback receives a PUBLISH only when the presence or its note changes. Auto answer takes
// a call only while no other runs; the next one rings on the desktop.
#include "../call/CallFixture.h"
#include "../vantrope/Kamailio.h"
#include "NotifiedApp.h"
#include "SippCallers.h"
#include "core/account/AccountCore.h"
#include "core/account/AccountList.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace callfixture;
using desktopbus::FakeNotifications;

class TestCallPresence : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	FakeNotifications *mDesktop;
	App *mApp;
	testpeers::Kamailio mProxy;
	QSharedPointer<AccountCore> mAlice;
	// sipp calls alice at the application's core, not through the proxy.
	SippCallers mCallers{"alice"};

	testpeers::Sipp &callIn(const QString &scenario, const QStringList &extra) {
		return mCallers.call(scenario, extra);
	}
	static bool finishedCleanly(testpeers::Sipp &sipp) { return SippCallers::finishedCleanly(sipp); }
	// Each presence document the proxy took, in order, as its activity and note ("busy", "online: lunch").
	QStringList published() const {
		static const QRegularExpression activity("<rpid:activities>.*<rpid:(\\w+)/>");
		static const QRegularExpression note("<note[^>]*>([^<]*)</note>");
		QStringList documents;
		const QByteArray log = mProxy.log();
		for (int at = log.indexOf("proxy: PUBLISH from"); at >= 0; at = log.indexOf("proxy: PUBLISH from", at + 1)) {
			const QString document = QString::fromUtf8(log.mid(at, log.indexOf("</presence>", at) + 11 - at));
			const auto found = activity.match(document);
			const auto noted = note.match(document);
			documents << (found.hasMatch() ? found.captured(1) : QString("online")) +
			                 (noted.hasMatch() ? ": " + noted.captured(1) : QString());
		}
		return documents;
	}
	// What a test published since `before`, up to and including the document `last`, which ends
	// the wait: whatever came earlier is in the log by then.
	QStringList publishedUntil(int before, const QString &last) const {
		QStringList seen;
		std::ignore = QTest::qWaitFor(
		    [&]() {
			    seen = published().mid(before);
			    return seen.contains(last);
		    },
		    10000);
		return seen;
	}
	static int callsRunning() {
		return fromSipThread([]() {
			int running = 0;
			for (const auto &call : core()->getCalls())
				running += call->getState() == vantrope::Call::State::StreamsRunning;
			return running;
		});
	}
	static void setAutoAnswer(bool on) {
		inSipThread([on]() { SettingsModel::getInstance()->setAutoAnswerEnabled(on); });
	}

public:
	TestCallPresence(FakeNotifications *desktop, App *app) : mDesktop(desktop), mApp(app) {}

private slots:
	void initTestCase() {
		QVERIFY(mDir.isValid());
		const QString error = mProxy.start(mDir.filePath("kamailio"));
		QVERIFY2(error.isEmpty(), qPrintable(error));
		const QString registrar = mProxy.uri("udp");
		inSipThread([registrar]() {
			const auto factory = vantrope::Factory::get();
			core()->addAuthInfo(factory->createAuthInfo("alice", "", "secret", "", "", "127.0.0.1"));
			auto params = core()->createAccountParams();
			params->setIdentityAddress(factory->createAddress("sip:alice@127.0.0.1"));
			params->setServerAddress(factory->createAddress(registrar.toStdString()));
			// Its publications go through the proxy too.
			params->setRoutesAddresses({factory->createAddress(registrar.toStdString())});
			params->enableRegister(true);
			params->enablePublish(true);
			auto account = core()->createAccount(params);
			QCOMPARE(core()->addAccount(account), 0);
			core()->setDefaultAccount(account);
		});
		auto *list = mApp->getAccountList().get();
		QTRY_VERIFY_WITH_TIMEOUT((settle(), list->getDefaultAccountCore() != nullptr), 5000);
		mAlice = list->getDefaultAccountCore();
		QTRY_COMPARE_WITH_TIMEOUT(mAlice->getRegistrationState(), VantropeEnums::RegistrationState::Ok, 10000);
		// Nothing chosen yet: the first presence is the program's own.
		QVERIFY(published().isEmpty());
		emit mAlice->lSetPresence(VantropeEnums::Presence::Online, false, false);
		QCOMPARE(publishedUntil(0, "online"), QStringList{"online"});
	}
	void init() {
		setAutoAnswer(true);
		mDesktop->shown.clear();
	}
	void cleanup() {
		QTRY_COMPARE_WITH_TIMEOUT(fromSipThread([]() { return core()->getCallsNb(); }), 0, 15000);
		mCallers.clear();
	}

	// A call goes through ringing, connected, streams running, end and release: two changes of
	// presence, two publications. Asking again for the presence held sends nothing; the note's
	// change after it is the next document.
	void oneCallPublishesItsTwoChanges() {
		const int before = published().size();
		auto &sipp = callIn("uac_named_call.xml",
		                    {"-m", "1", "-d", "300", "-key", "caller_name", "Bob", "-key", "caller_user", "bob"});
		QVERIFY(finishedCleanly(sipp));
		QTRY_COMPARE_WITH_TIMEOUT(mAlice->getPresence(), VantropeEnums::Presence::Online, 10000);
		emit mAlice->lSetPresence(VantropeEnums::Presence::Online, false, false);
		mAlice->setPresenceNote("back at three");
		QCOMPARE(publishedUntil(before, "online: back at three"),
		         (QStringList{"busy", "online", "online: back at three"}));
		QVERIFY(mDesktop->shown.isEmpty());
	}

	// While a call runs, auto answer leaves the next one to the user: it rings on the desktop until its
	// caller gives up. Its end leaves a call running, so alice stays busy; the last end makes her online.
	void secondCallRingsAndPresenceStaysBusy() {
		const int before = published().size();
		auto &first = callIn("uac_named_call.xml",
		                     {"-m", "1", "-d", "4000", "-key", "caller_name", "Bob", "-key", "caller_user", "bob"});
		QTRY_COMPARE_WITH_TIMEOUT(callsRunning(), 1, 10000);
		auto &second = callIn("uac_ring_cancel.xml", {"-m", "1", "-d", "500"});
		QTRY_COMPARE_WITH_TIMEOUT(mDesktop->shown.size(), 1, 10000);
		QCOMPARE(mDesktop->shown.first().summary, QString("Ringer 1"));
		QVERIFY(finishedCleanly(second));
		QCOMPARE(callsRunning(), 1);
		QVERIFY(finishedCleanly(first));
		QTRY_COMPARE_WITH_TIMEOUT(mAlice->getPresence(), VantropeEnums::Presence::Online, 10000);
		mAlice->setPresenceNote("free again");
		QCOMPARE(publishedUntil(before, "online: free again"),
		         (QStringList{"busy: back at three", "online: back at three", "online: free again"}));
	}
};

int main(int argc, char *argv[]) {
	return notifiedapp::run<TestCallPresence>(argc, argv, callfixture::startCore, [](App &app, bool set) {
		app.setAccountList(set ? AccountList::create() : nullptr);
		app.setCallList(set ? CallList::create() : nullptr);
	});
}

#include "tst_call_presence.moc"
