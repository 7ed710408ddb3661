// The application object in-process: the main road to the main window,
// remote provisioning with a core restart, and the clean shutdown.
#include "app/App.h"
#include "app/thread/Thread.h"
#include "app/thread/ThreadSanitizer.h"
#include "core/account/AccountList.h"
#include "core/setting/SettingsCore.h"
#include "model/core/CoreModel.h"
#include "vantrope/Config.h"

#include <QDir>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Runs `job` in the SIP thread and waits for it.
template <class Job> void inSipThread(Job job) {
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), job);
}

} // namespace

class TestStartupApp : public QObject {
	Q_OBJECT
	App *mApp;

public:
	explicit TestStartupApp(App *app) : mApp(app) {}

private slots:
	void mainRoadReachesTheMainWindow() {
		QTRY_VERIFY_WITH_TIMEOUT(mApp->getMainWindow() != nullptr, 20000);
		QTRY_VERIFY_WITH_TIMEOUT(mApp->getCoreStarted(), 20000);
		QVERIFY(mApp->getMainWindow()->isVisible());
		QCOMPARE(mApp->getCoreGlobalState(), 2);
		QVERIFY(mApp->getSettings());
		// The lists exist once the core is On.
		QVERIFY(mApp->getAccountList());
		QVERIFY(mApp->getCallList());
		QVERIFY(mApp->getChatList());
		QVERIFY(mApp->startupElapsedMs() > 0);
	}

	void restartKeepsTheWindowAndConnectsOnce() {
		auto window = mApp->getMainWindow();
		auto engine = mApp->getEngine();
		auto settings = mApp->getSettings();
		auto accounts = mApp->getAccountList();
		std::shared_ptr<vantrope::Core> before;
		inSipThread([&]() { before = CoreModel::getInstance()->getCore(); });
		QSignalSpy restarting(mApp, &App::isRestartingChanged);
		QSignalSpy currentAccount(mApp, &App::currentAccountChanged);
		inSipThread([&]() { emit CoreModel::getInstance()->requestRestart(); });
		QTRY_VERIFY_WITH_TIMEOUT(restarting.count() >= 2, 15000);
		QTRY_VERIFY_WITH_TIMEOUT(mApp->getCoreStarted(), 15000);
		QCOMPARE(before->getGlobalState(), vantrope::GlobalState::Off);
		std::shared_ptr<vantrope::Core> after;
		qsizetype timers = 0;
		inSipThread([&]() {
			auto model = CoreModel::getInstance();
			after = model->getCore();
			timers = model->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly).size();
		});
		QVERIFY(after != before);
		// One timer drives the new core; the old one is gone.
		QCOMPARE(timers, 1);
		QCOMPARE(mApp->getMainWindow(), window);
		QCOMPARE(mApp->getEngine(), engine);
		QCOMPARE(mApp->getSettings(), settings);
		QCOMPARE(mApp->getAccountList(), accounts);
		// The list connections were made once, not once per start.
		emit accounts->defaultAccountChanged();
		QCOMPARE(currentAccount.count(), 1);
	}

	void stateSettersEmitOnChangeOnly() {
		QSignalSpy reachable(mApp, &App::networkReachableChanged);
		const bool current = mApp->getNetworkReachable();
		mApp->setNetworkReachable(!current);
		mApp->setNetworkReachable(!current);
		QCOMPARE(reachable.count(), 1);
		mApp->setNetworkReachable(current);
		QSignalSpy lists(mApp, &App::callsChanged);
		mApp->setCallList(mApp->getCallList());
		QCOMPARE(lists.count(), 0);
	}
};

int main(int argc, char *argv[]) {
	char name[] = "orviadesk";
	char *appArgv[] = {name, nullptr};
	int appArgc = 1;
	auto app = QSharedPointer<App>::create(appArgc, appArgv);
	app->initCore();
	app->setSelf(app);
	TestStartupApp test(app.get());
	int result = QTest::qExec(&test, argc, argv);
	app->clean();
	// Clean shutdown: the SIP thread ended and took the core model with it.
	if (App::getSipThread() || CoreModel::getInstance()) {
		qCritical("The core was not stopped by the end of the SIP thread");
		result = 1;
	}
	app.reset();
	return result;
}

#include "tst_startup_app.moc"
