// The desktop's appearance through a fake portal on a private bus: the colour
// scheme and reduced motion, read at start and followed while they change.
#include "FakePortal.h"

#include "tool/appearance/SystemAppearance.h"

#include <QSignalSpy>
#include <QTest>

// Checks that SystemAppearance takes its first values from a fake portal and then follows that
// portal's changes. One portal serves the whole run; init resets its settings before each test and
// data row, and make() gives a test a fresh object on a connection of its own. The tests then
// change the portal and wait for a signal before they read the value.
class TestSystemAppearance : public QObject {
	Q_OBJECT
	FakePortal mPortal;
	int mConnections = 0;

	std::unique_ptr<SystemAppearance> make() {
		return std::make_unique<SystemAppearance>(mPortal.clientBus(QString("client%1").arg(++mConnections)));
	}

private slots:
	void initTestCase() { QVERIFY(mPortal.start()); }

	void init() {
		// reducedMotionVariable leaves the variable set in the process, so it would reach the
		// tests run after it.
		qunsetenv(SystemAppearance::kReducedMotionVariable);
		mPortal.setColorScheme(0);
		mPortal.setSetting("org.gnome.desktop.interface", "enable-animations", true);
	}

	void schemeReadAtStart_data() {
		QTest::addColumn<uint>("portal");
		QTest::addColumn<int>("scheme");
		QTest::newRow("prefers dark") << 1u << int(SystemAppearance::Dark);
		QTest::newRow("prefers light") << 2u << int(SystemAppearance::Light);
		// The offscreen platform's palette is light.
		QTest::newRow("no preference: the palette") << 0u << int(SystemAppearance::Light);
	}
	void schemeReadAtStart() {
		QFETCH(uint, portal);
		QFETCH(int, scheme);
		mPortal.setColorScheme(portal);
		auto appearance = make();
		// A value that is already right may bring no further signal, and an unconditional wait
		// would then fail after 5 s.
		if (scheme != appearance->getColorScheme()) {
			QSignalSpy changed(appearance.get(), &SystemAppearance::colorSchemeChanged);
			QVERIFY(changed.wait(5000));
		}
		QCOMPARE(int(appearance->getColorScheme()), scheme);
	}

	void schemeFollowed() {
		auto appearance = make();
		QSignalSpy changed(appearance.get(), &SystemAppearance::colorSchemeChanged);
		// From init's 0, shown as light, 1 turns dark and 2 turns light again, so each wait has a
		// real change to see.
		mPortal.setColorScheme(1);
		QVERIFY(changed.wait(5000));
		QCOMPARE(appearance->getColorScheme(), SystemAppearance::Dark);
		mPortal.setColorScheme(2);
		QVERIFY(changed.wait(5000));
		QCOMPARE(appearance->getColorScheme(), SystemAppearance::Light);
	}

	void reducedMotion() {
		auto appearance = make();
		QSignalSpy changed(appearance.get(), &SystemAppearance::reduceMotionChanged);
		QVERIFY(!appearance->getReduceMotion());
		mPortal.setSetting("org.gnome.desktop.interface", "enable-animations", false);
		QVERIFY(changed.wait(5000));
		QVERIFY(appearance->getReduceMotion());
	}

	// The variable forces reduced motion when it is exactly "1", whatever the desktop says.
	void reducedMotionVariable_data() {
		QTest::addColumn<QByteArray>("value");
		QTest::addColumn<bool>("reduced");
		QTest::newRow("1") << QByteArray("1") << true;
		QTest::newRow("true") << QByteArray("true") << false;
		QTest::newRow("1 with a blank") << QByteArray("1 ") << false;
	}
	void reducedMotionVariable() {
		QFETCH(QByteArray, value);
		QFETCH(bool, reduced);
		qputenv(SystemAppearance::kReducedMotionVariable, value);
		auto appearance = make();
		// The desktop's answer comes later and must not undo the variable.
		QSignalSpy changed(appearance.get(), &SystemAppearance::colorSchemeChanged);
		// Reduced motion may stay as it was and send nothing, so a switch to dark serves as the
		// event to wait for.
		mPortal.setColorScheme(1);
		QVERIFY(changed.wait(5000));
		QCOMPARE(appearance->getReduceMotion(), reduced);
	}

	void noPortal() {
		// No bus was ever connected under this name, so the connection is closed and the defaults
		// must hold.
		SystemAppearance appearance(QDBusConnection(QStringLiteral("none")));
		QCOMPARE(appearance.getColorScheme(), SystemAppearance::Light);
		QVERIFY(!appearance.getReduceMotion());
	}
};

QTEST_MAIN(TestSystemAppearance)
#include "tst_system_appearance.moc"
