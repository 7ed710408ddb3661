// The application's desktop behaviours in-process: the tray menu following the
// exit-on-close setting, the tray icon bringing the window back, the session
// lock reaching the application, no tray where the platform has none, and the
// rules that follow the default account of the real account list (the current
// account, the click that clears missed calls, presence following the windows,
// the provisioning outcome).
#include "../appbase/LogCapture.h"
#include "../common/AppTestMain.h"
#include "../vantrope/CallFixtures.h"
#include "app/App.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/account/AccountList.h"
#include "core/setting/SettingsCore.h"
#include "model/core/CoreModel.h"
#include "tool/notification/DesktopEntry.h"
#include "tool/notification/LockEventFilter.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"

#include <QApplication>
#include <QMenu>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

namespace {
// The port the application's core listens on, over the loopback only.
quint16 gAppPort = 0;

template <class Job> void inSipThread(Job job) {
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), job);
}

// Work in flight between the threads arrives, both ways.
void settle() {
	for (int round = 0; round < 4; ++round) {
		inSipThread([]() {
			if (auto core = CoreModel::getInstance()->getCore()) core->iterate();
		});
		QCoreApplication::sendPostedEvents();
	}
}

QStringList menuTexts(QSystemTrayIcon *tray) {
	QStringList texts;
	for (auto action : tray->contextMenu()->actions())
		texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
	return texts;
}
} // namespace

class TestDesktopApp : public QObject {
	Q_OBJECT
	App *mApp;
	int mRecounts = 0;
	QTemporaryDir mDir;
	std::unique_ptr<testpeers::Sipp> mRegistrar;

	QSharedPointer<AccountCore> defaultAccount() {
		auto list = mApp->getAccountList();
		return list ? list->getDefaultAccountCore() : nullptr;
	}

	void setExitOnClose(bool exitOnClose) {
		auto settings = mApp->getSettings();
		settings->setExitOnClose(exitOnClose);
		QTRY_COMPARE_WITH_TIMEOUT(settings->getExitOnClose(), exitOnClose, 5000);
	}

public:
	explicit TestDesktopApp(App *app) : mApp(app) {}

private slots:
	void initTestCase() {
		// Here: the test runner puts its own message handler in place first.
		LogCapture::install({"orviadesk.app"});
		QTRY_VERIFY_WITH_TIMEOUT(mApp->getMainWindow() != nullptr, 20000);
		QTRY_VERIFY_WITH_TIMEOUT(mApp->getSettings() != nullptr, 20000);
	}

	// Offscreen has no tray: no icon is built when the window comes, and the reason is logged; the
	// session lock is watched all the same.
	void noTrayWhereThePlatformHasNone() {
		if (QSystemTrayIcon::isSystemTrayAvailable()) QSKIP("this platform has a tray");
		QVERIFY(!mApp->getSystemTrayIcon());
		QVERIFY(mApp->findChild<LockEventFilter *>());
		QVERIFY(LogCapture::take().contains("System tray not found on this system."));
	}

	void menuFollowsExitOnClose() {
		// A change of the setting builds the tray even without a tray host.
		setExitOnClose(true);
		auto tray = mApp->getSystemTrayIcon();
		QVERIFY(tray);
		QVERIFY(tray->isVisible());
		QCOMPARE(tray->toolTip(), QString("Orvia"));
		QCOMPARE(menuTexts(tray), QStringList({"Mark all as read", "Quit"}));
		QVERIFY(QGuiApplication::quitOnLastWindowClosed());
		auto menu = tray->contextMenu();

		setExitOnClose(false);
		QCOMPARE(mApp->getSystemTrayIcon(), tray);
		QCOMPARE(tray->contextMenu(), menu);
		QVERIFY(mApp->getMainWindow()->isVisible());
		QCOMPARE(menuTexts(tray), QStringList({"Hide", "|", "Mark all as read", "Quit"}));
		QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
		// Auto-start is applied again with the setting.
		QCOMPARE(DesktopEntry::isAutostartEnabled(), mApp->getSettings()->getAutoStart());
	}

	// Every change of the setting refits the same menu: no actions, menus or lock filters pile up.
	void rebuildingKeepsOneOfEach() {
		auto tray = mApp->getSystemTrayIcon();
		QVERIFY(tray);
		auto menu = tray->contextMenu();
		const auto actions = menu->actions();
		const auto menus = [] {
			qsizetype count = 0;
			for (auto widget : QApplication::topLevelWidgets())
				count += qobject_cast<QMenu *>(widget) != nullptr;
			return count;
		};
		QCOMPARE(menus(), 1);
		for (bool exitOnClose : {true, false, true, false})
			setExitOnClose(exitOnClose);
		QCOMPARE(tray->contextMenu(), menu);
		QCOMPARE(menu->actions(), actions);
		QCOMPARE(menus(), 1);
		QVERIFY(mApp->getMainWindow()->findChildren<QAction *>().isEmpty());
		QCOMPARE(mApp->findChildren<LockEventFilter *>().size(), 1);
	}

	void showHideFollowsTheWindow() {
		auto tray = mApp->getSystemTrayIcon();
		QVERIFY(tray);
		auto window = mApp->getMainWindow();
		auto showHide = tray->contextMenu()->actions().first();
		// Closing the window only hides it while exit-on-close is off.
		window->close();
		QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 5000);
		QCOMPARE(showHide->text(), QString("Show"));
		showHide->trigger();
		QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 5000);
		QCOMPARE(showHide->text(), QString("Hide"));
		showHide->trigger();
		QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 5000);
	}

	void clicksOnTheIconShowTheWindow_data() {
		QTest::addColumn<int>("reason");
		QTest::addColumn<bool>("shows");
		QTest::newRow("single click") << int(QSystemTrayIcon::Trigger) << true;
		QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << true;
		QTest::newRow("context menu") << int(QSystemTrayIcon::Context) << false;
		QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << false;
	}
	void clicksOnTheIconShowTheWindow() {
		QFETCH(int, reason);
		QFETCH(bool, shows);
		auto window = mApp->getMainWindow();
		window->hide();
		emit mApp->getSystemTrayIcon()->activated(QSystemTrayIcon::ActivationReason(reason));
		if (shows)
			QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 5000);
		else {
			QCoreApplication::processEvents();
			QVERIFY(!window->isVisible());
		}
		window->show();
	}

	void markAllReadRecountsUnread() {
		// Emitted in the SIP thread, counted in this one.
		auto connection = connect(CoreModel::getInstance().get(), &CoreModel::unreadNotificationsChanged, this,
		                          [this]() { ++mRecounts; });
		auto markAllRead = mApp->getSystemTrayIcon()->contextMenu()->actions().at(2);
		QCOMPARE(markAllRead->text(), QString("Mark all as read"));
		markAllRead->trigger();
		QTRY_COMPARE_WITH_TIMEOUT(mRecounts, 1, 5000);
		disconnect(connection);
	}

	void defaultAccountIsTheCurrentAccount() {
		mRegistrar = std::make_unique<testpeers::Sipp>();
		QVERIFY(mRegistrar->start("registrar_ok.xml", "u1", mDir.path()));
		QSignalSpy current(mApp, &App::currentAccountChanged);
		QVERIFY(!mApp->getCurrentAccount());
		inSipThread([this]() {
			auto core = CoreModel::getInstance()->getCore();
			auto factory = vantrope::Factory::get();
			auto params = core->createAccountParams();
			params->setIdentityAddress(
			    factory->createAddress(QString("sip:alice@127.0.0.1:%1").arg(gAppPort).toStdString()));
			params->setServerAddress(
			    factory->createAddress(QString("sip:127.0.0.1:%1").arg(mRegistrar->port).toStdString()));
			params->enablePublish(true);
			auto account = core->createAccount(params);
			core->addAccount(account);
			core->setDefaultAccount(account);
		});
		QTRY_VERIFY_WITH_TIMEOUT((settle(), defaultAccount() != nullptr), 10000);
		QTRY_COMPARE_WITH_TIMEOUT(defaultAccount()->getRegistrationState(), VantropeEnums::RegistrationState::Ok,
		                          10000);
		QVERIFY(current.count() >= 1);
		std::unique_ptr<AccountGui> account(mApp->getCurrentAccount());
		QVERIFY(account);
		QCOMPARE(account->getCore(), defaultAccount().get());
	}

	void clickOnTheCallsPageClearsMissedCalls() {
		auto account = defaultAccount();
		QVERIFY(account);
		callfixtures::Peer bob;
		QVERIFY(bob.start(mDir.path(), "bob"));
		auto call = bob.core()->inviteAddress(
		    vantrope::Factory::get()->createAddress(QString("sip:alice@127.0.0.1:%1").arg(gAppPort).toStdString()));
		QVERIFY(call);
		QTRY_VERIFY_WITH_TIMEOUT(bob.events->saw(vantrope::Call::State::OutgoingRinging), 10000);
		call->terminate();
		QTRY_COMPARE_WITH_TIMEOUT((settle(), account->getUnreadCallNotifications()), 1, 10000);

		auto settings = mApp->getSettings();
		auto window = mApp->getMainWindow();
		window->show();
		// Another page: a click changes nothing, also once every answer could have come back.
		settings->setLastActiveTabIndex(1);
		QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(10, 10));
		settle();
		QCOMPARE(account->getUnreadCallNotifications(), 1);
		settings->setLastActiveTabIndex(0);
		QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(10, 10));
		QTRY_COMPARE_WITH_TIMEOUT((settle(), account->getUnreadCallNotifications()), 0, 5000);
		settings->setLastActiveTabIndex(1);
	}

	void presenceFollowsTheWindows() {
		auto account = defaultAccount();
		QVERIFY(account);
		auto window = mApp->getMainWindow();
		// From the main window alone, with the keyboard. The last test's calls window closes a moment
		// after its call ended: while it is there (and may have the keyboard), a hidden main window
		// leaves the user present.
		QTRY_VERIFY_WITH_TIMEOUT(!mApp->getCallsWindow() || !mApp->getCallsWindow()->isVisible(), 10000);
		window->show();
		window->requestActivate();
		QTRY_VERIFY_WITH_TIMEOUT(window->isActive(), 5000);
		mApp->handleAppActivity();
		QTRY_COMPARE_WITH_TIMEOUT((settle(), account->getPresence()), VantropeEnums::Presence::Online, 5000);
		window->hide();
		mApp->handleAppActivity();
		QTRY_COMPARE_WITH_TIMEOUT((settle(), account->getPresence()), VantropeEnums::Presence::Away, 5000);
		// Followed automatically: no choice of the user is stored.
		QCOMPARE(account->getExplicitPresence(), VantropeEnums::Presence::Undefined);
		window->show();
		window->requestActivate();
		QTRY_VERIFY_WITH_TIMEOUT(window->isActive(), 5000);
		mApp->handleAppActivity();
		QTRY_COMPARE_WITH_TIMEOUT((settle(), account->getPresence()), VantropeEnums::Presence::Online, 5000);
	}

	void provisioningOutcomeOpensTheMainPage() {
		auto window = mApp->getMainWindow();
		const auto page = [window]() {
			auto stack = window->property("stackView").value<QQuickItem *>();
			auto current = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
			return current ? current->objectName() : QString();
		};
		// On the sign-in page (over the main page when one is there, as when an account is being added).
		QTRY_VERIFY_WITH_TIMEOUT(!page().isEmpty(), 10000);
		QMetaObject::invokeMethod(window, "goToLogin");
		QTRY_COMPARE_WITH_TIMEOUT(page(), QString("sipLoginPage"), 5000);
		inSipThread([]() {
			auto model = CoreModel::getInstance();
			model->onConfiguringStatus(model->getCore(), vantrope::ConfiguringState::Successful, "");
		});
		mApp->showProvisioningResult();
		QTRY_COMPARE_WITH_TIMEOUT(page(), QString("mainPage"), 5000);
		// The default account is registered: the connection is reported as a success.
		QObject *toast = nullptr;
		QTRY_VERIFY_WITH_TIMEOUT(
		    (toast = [window]() -> QObject * {
			    for (QObject *object : window->findChildren<QObject *>())
				    if (QByteArray(object->metaObject()->className()).startsWith("InformationPopup_QMLTYPE") &&
				        object->property("visible").toBool())
					    return object;
			    return nullptr;
		    }()) != nullptr,
		    5000);
		QVERIFY(toast->property("isSuccess").toBool());
		QMetaObject::invokeMethod(toast, "close");
	}

	void sessionLockReachesTheApplication() {
		auto filter = mApp->findChild<LockEventFilter *>();
		QVERIFY(filter);
		QSignalSpy changed(mApp, &App::sessionLockedChanged);
		emit filter->sessionLockedChanged(true);
		QVERIFY(mApp->getSessionLocked());
		emit filter->sessionLockedChanged(true);
		QCOMPARE(changed.size(), 1);
		emit filter->sessionLockedChanged(false);
		QVERIFY(!mApp->getSessionLocked());
		QCOMPARE(changed.size(), 2);
	}
};

int main(int argc, char *argv[]) {
	gAppPort = testpeers::freePort();
	const QByteArray configuration =
	    QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=0\nsip_tls_port=0\n")
	        .arg(gAppPort)
	        .toUtf8();
	return apptest::exec<TestDesktopApp>(argc, argv, {}, configuration);
}

#include "tst_desktop_app.moc"
