// Ringing calls on a desktop with no notification server on its bus (the test
// starts none): the notifier shows the call in a window of its own; its accept
// and decline buttons act on the call, and it goes once the call stops ringing.
#include "../call/CallFixture.h"
#include "../common/AppTestMain.h"
#include "../common/LoopbackConfiguration.h"
#include "tool/notification/Notifier.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>

using namespace callfixture;

class TestNotificationWindow : public QObject {
	Q_OBJECT
	App *mApp;
	QTemporaryDir mDir;
	callfixtures::Peer mAnn;

	// The notification windows on screen.
	static QList<QQuickWindow *> shownWindows() {
		QList<QQuickWindow *> windows;
		for (auto *window : QGuiApplication::topLevelWindows())
			if (auto *quick = qobject_cast<QQuickWindow *>(window);
			    quick && quick->isVisible() && quick->objectName() == "__internalWindow")
				windows << quick;
		return windows;
	}
	static QObject *part(QQuickWindow *window, const char *name) {
		auto *found = window->findChild<QObject *>(name);
		if (!found) qWarning("%s not found", name);
		return found;
	}
	// Rings the application from ann and waits for the window.
	QQuickWindow *ring() {
		mAnn.call(ownPeer());
		if (!QTest::qWaitFor([]() { return shownWindows().size() == 1; }, 10000)) return nullptr;
		return shownWindows().first();
	}
	bool annSaw(vantrope::Call::State state) const { return mAnn.events->saw(state); }

public:
	explicit TestNotificationWindow(App *app) : mApp(app) {}

private slots:
	void initTestCase() {
		QTRY_VERIFY_WITH_TIMEOUT(mApp->getMainWindow() != nullptr, 20000);
		QVERIFY(mApp->getNotifier());
		QVERIFY(mDir.isValid());
		QVERIFY(mAnn.start(mDir.path(), "ann"));
	}
	void cleanup() {
		inSipThread([]() { core()->terminateAllCalls(); });
		QTRY_COMPARE_WITH_TIMEOUT(mAnn.core()->getCallsNb(), 0, 10000);
		QTRY_COMPARE_WITH_TIMEOUT(mApp->getNotifier()->getWindowCount(), 0, 5000);
		mAnn.events->states.clear();
	}

	void acceptAnswersWithTheCameraOff() {
		auto *window = ring();
		QVERIFY(window);
		QCOMPARE(part(window, "notificationCallerName")->property("text").toString(), QString("ann"));
		// At the bottom right of the screen, inside it.
		const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
		QVERIFY(screen.contains(window->geometry()));
		QVERIFY(window->geometry().right() > screen.center().x());
		QVERIFY(QMetaObject::invokeMethod(part(window, "notificationAcceptButton"), "clicked"));
		QTRY_VERIFY_WITH_TIMEOUT(annSaw(vantrope::Call::State::StreamsRunning), 10000);
		const bool videoSent = fromSipThread([]() {
			auto call = core()->getCurrentCall();
			return call && call->getCurrentParams()->videoEnabled() &&
			       call->getCurrentParams()->getVideoDirection() != vantrope::MediaDirection::RecvOnly;
		});
		QVERIFY(!videoSent);
		// Answered: the window goes.
		QTRY_VERIFY_WITH_TIMEOUT(shownWindows().isEmpty(), 5000);
		QTRY_COMPARE_WITH_TIMEOUT(mApp->getNotifier()->getWindowCount(), 0, 5000);
	}

	void declineRefusesTheCall() {
		auto *window = ring();
		QVERIFY(window);
		QVERIFY(QMetaObject::invokeMethod(part(window, "notificationDeclineButton"), "clicked"));
		QTRY_VERIFY_WITH_TIMEOUT(annSaw(vantrope::Call::State::End) || annSaw(vantrope::Call::State::Released), 10000);
		QTRY_VERIFY_WITH_TIMEOUT(shownWindows().isEmpty(), 5000);
		QVERIFY(!annSaw(vantrope::Call::State::StreamsRunning));
	}

	// The caller gives up before anyone answers.
	void callerHangsUpAndTheWindowGoes() {
		auto *window = ring();
		QVERIFY(window);
		mAnn.core()->terminateAllCalls();
		QTRY_VERIFY_WITH_TIMEOUT(shownWindows().isEmpty(), 10000);
		QTRY_COMPARE_WITH_TIMEOUT(mApp->getNotifier()->getWindowCount(), 0, 5000);
	}

	// Two calls at once: two windows, one above the other.
	void windowsStack() {
		callfixtures::Peer bob;
		QVERIFY(bob.start(mDir.path(), "bob"));
		QVERIFY(ring());
		bob.call(ownPeer());
		QTRY_COMPARE_WITH_TIMEOUT(shownWindows().size(), 2, 10000);
		const auto windows = shownWindows();
		const QRect first = windows[0]->geometry();
		const QRect second = windows[1]->geometry();
		QVERIFY(!first.intersects(second));
		QCOMPARE(first.right(), second.right());
		bob.core()->terminateAllCalls();
		QTRY_COMPARE_WITH_TIMEOUT(shownWindows().size(), 1, 10000);
	}
};

int main(int argc, char *argv[]) {
	return apptest::exec<TestNotificationWindow>(argc, argv, {}, apptest::loopbackConfiguration());
}

#include "tst_notification_window.moc"
