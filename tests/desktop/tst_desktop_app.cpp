// The application's desktop behaviours in-process: the tray menu following the
// exit-on-close setting, the tray icon bringing the window back, the session
// lock reaching the application, and no tray where the platform has none.
#include "../appbase/LogCapture.h"
#include "../common/AppTestMain.h"
#include "app/App.h"
#include "core/setting/SettingsCore.h"
#include "model/core/CoreModel.h"
#include "tool/notification/DesktopEntry.h"
#include "tool/notification/LockEventFilter.h"

#include <QApplication>
#include <QMenu>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

namespace {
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

	// Offscreen has no tray: nothing is built when the window comes, and the reason is logged.
	void noTrayWhereThePlatformHasNone() {
		if (QSystemTrayIcon::isSystemTrayAvailable()) QSKIP("this platform has a tray");
		QVERIFY(!mApp->getSystemTrayIcon());
		QVERIFY(!mApp->findChild<LockEventFilter *>());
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
	return apptest::exec<TestDesktopApp>(argc, argv);
}

#include "tst_desktop_app.moc"
