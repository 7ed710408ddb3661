// A logind that is slow to answer holds nothing up: the main window's first frame comes while
// the session-lock watcher's question still waits, and the answer, once given, is taken: the
// session's lock reaches the application. Both buses are one private bus of the test's own.
#include "../common/AppTestMain.h"
#include "../common/DesktopBus.h"
#include "../common/FakeLogind.h"
#include "../common/FreePort.h"
#include "tool/notification/LockEventFilter.h"

#include <QQuickWindow>
#include <QTest>

class TestSlowLogind : public QObject {
	Q_OBJECT
	App *mApp;
	bool mDrawn = false;
	// Whether the watcher knew its sources when the first frame was shown.
	bool mSettledAtFirstFrame = true;

public:
	static inline FakeLogind *logind = nullptr;

	// Before the event loop runs: the window is made, and drawn, from within it.
	explicit TestSlowLogind(App *app) : mApp(app) {
		connect(mApp, &App::mainWindowChanged, this, [this]() {
			if (!mApp->getMainWindow() || mDrawn) return;
			connect(
			    mApp->getMainWindow(), &QQuickWindow::frameSwapped, this,
			    [this]() {
				    auto filter = mApp->findChild<LockEventFilter *>();
				    mSettledAtFirstFrame = !filter || filter->isSettled();
				    mDrawn = true;
			    },
			    Qt::SingleShotConnection);
		});
	}

private slots:
	void firstFrameDoesNotWaitForLogind() {
		QTRY_VERIFY_WITH_TIMEOUT(mDrawn, 60000);
		QVERIFY(!mSettledAtFirstFrame);
		auto filter = mApp->findChild<LockEventFilter *>();
		QVERIFY(filter);
		logind->release();
		QTRY_VERIFY_WITH_TIMEOUT(filter->isSettled(), 10000);
		QCOMPARE(filter->getSources(), (QStringList{"screensaver", "logind"}));
		// Its first question's answer was taken: nothing gave up on it and asked again.
		QCOMPARE(logind->asked(), 1);
		QVERIFY(logind->emitSessionSignal("Lock"));
		QTRY_VERIFY_WITH_TIMEOUT(mApp->getSessionLocked(), 5000);
		QVERIFY(logind->emitSessionSignal("Unlock"));
		QTRY_VERIFY_WITH_TIMEOUT(!mApp->getSessionLocked(), 5000);
	}
};

int main(int argc, char *argv[]) {
	desktopbus::PrivateBus bus;
	if (!bus.start()) return 1;
	qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address.toUtf8());
	FakeLogind logind(QDBusConnection::connectToBus(bus.address, "fake-logind"), true);
	if (!logind.start()) return 1;
	TestSlowLogind::logind = &logind;
	const QByteArray configuration =
	    QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=0\nsip_tls_port=0\n")
	        .arg(testpeers::freePort())
	        .toUtf8();
	return apptest::exec<TestSlowLogind>(argc, argv, {}, configuration);
}

#include "tst_desktop_slow_logind.moc"
