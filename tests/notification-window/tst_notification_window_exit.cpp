// A ringing call on a desktop with no notification server: the notifier's own window, holding
// the call's handle, is still on screen when the program ends, or closing but not yet deleted.
// Either goes before the engine, and the exit is clean.
#include "../call/CallFixture.h"
#include "../common/AppTestMain.h"
#include "../common/LoopbackConfiguration.h"
#include "tool/notification/Notifier.h"

#include "app/AppWindows.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTemporaryDir>

using namespace callfixture;

namespace {
// The notification windows that still exist, shown or not.
int notificationWindows() {
	int count = 0;
	for (auto *window : QGuiApplication::topLevelWindows())
		if (window->objectName() == "__internalWindow") ++count;
	return count;
}
} // namespace

class TestNotificationWindowExit : public QObject {
	Q_OBJECT
	App *mApp;
	QTemporaryDir mDir;
	callfixtures::Peer mAnn;

public:
	explicit TestNotificationWindowExit(App *app) : mApp(app) {}

private slots:
	void initTestCase() {
		QTRY_VERIFY_WITH_TIMEOUT(mApp->getMainWindow() != nullptr, 20000);
		QVERIFY(mApp->getNotifier());
		QVERIFY(mDir.isValid());
		QVERIFY(mAnn.start(mDir.path(), "ann"));
	}

	void windowShownAtExit() {
		mAnn.call(ownPeer());
		QTRY_COMPARE_WITH_TIMEOUT(mApp->getNotifier()->getWindowCount(), 1, 10000);
		QTRY_COMPARE_WITH_TIMEOUT(notificationWindows(), 1, 5000);
	}

	// The last of the test: a second call's window is closed, and the engine goes before its
	// deferred deletion has run, as at the end of the program.
	void windowClosingAtExit() {
		callfixtures::Peer bob;
		QVERIFY(bob.start(mDir.path(), "bob"));
		bob.call(ownPeer());
		QTRY_COMPARE_WITH_TIMEOUT(mApp->getNotifier()->getWindowCount(), 2, 10000);
		QPointer<QWindow> closing;
		QTRY_VERIFY_WITH_TIMEOUT(notificationWindows() == 2, 5000);
		for (auto *window : QGuiApplication::topLevelWindows())
			if (window->objectName() == "__internalWindow") closing = window;
		QVERIFY(closing);
		mApp->getNotifier()->deleteNotification(QVariant::fromValue<QObject *>(closing.data()));
		QVERIFY(closing);
		mApp->getWindows().destroyEngine();
		QVERIFY(closing.isNull());
		QCOMPARE(notificationWindows(), 0);
	}
};

int main(int argc, char *argv[]) {
	return apptest::exec<TestNotificationWindowExit>(
	    argc, argv, []() { return notificationWindows() == 0; }, apptest::loopbackConfiguration());
}

#include "tst_notification_window_exit.moc"
