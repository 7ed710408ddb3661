// The microphone test on a sound server of the test's own whose microphone never opens while it is
// suspended: ending the test leaves the SIP thread free, and the test goes once the card opens.
#include "../common/SoundServer.h"
#include "SettingsFixture.h"

#include "model/setting/SettingsModel.h"

#include <QTemporaryDir>
#include <atomic>

using namespace SettingsFixture;

class TestSettingsSoundServer : public SettingsTestCase {
	Q_OBJECT

private slots:
	void initTestCase() {
		QVERIFY(mDir.isValid());
		QVERIFY(mServer.start({"module-null-sink sink_name=testspeaker sink_properties=device.description=TestSpeaker",
		                       "module-null-source source_name=testmic description=TestMic"}));
		QVERIFY(mServer.pactl({"set-default-source", "testmic"}));
		QVERIFY(mServer.pactl({"set-default-sink", "testspeaker"}));
		QVERIFY(startSettings());
		const QVariantMap microphone =
		    deviceNamed(withModel([](SettingsModel &m) { return m.getCaptureDevices(); }), "TestMic");
		const QVariantMap speaker =
		    deviceNamed(withModel([](SettingsModel &m) { return m.getPlaybackDevices(); }), "TestSpeaker");
		QVERIFY(!microphone.isEmpty() && !speaker.isEmpty());
		inModel([&](SettingsModel &m) {
			m.setCaptureDevice(microphone);
			m.setPlaybackDevice(speaker);
		});
	}
	void cleanupTestCase() { mServer.pactl({"suspend-source", "testmic", "0"}); }

	void microphoneThatNeverOpensHoldsNothingBack() {
		QVERIFY(mServer.pactl({"suspend-source", "testmic", "1"}));
		inModel([](SettingsModel &m) { m.accessCallSettings(); });
		// The test's card is opening (its stream is made, and never gets ready): its end must not wait for it.
		QTRY_COMPARE_WITH_TIMEOUT(mServer.streams("source-outputs"), 1, 5000);
		std::atomic<bool> closed = false;
		QObject *sipThread = App::getSipThread()->getContextObject();
		QMetaObject::invokeMethod(sipThread, ThreadSanitizer::handOver(sipThread, [&closed]() {
			                          SettingsModel::getInstance()->closeCallSettings();
			                          closed = true;
		                          }));
		QTRY_VERIFY_WITH_TIMEOUT(closed.load(), 5000);
		QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureGraphRunning(); }), false);
		QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureGraphsWaitingForTheirCard(); }), 1);
		// The source back, the card opens and the test it belonged to goes with its streams.
		QVERIFY(mServer.pactl({"suspend-source", "testmic", "0"}));
		QTRY_COMPARE_WITH_TIMEOUT(withModel([](SettingsModel &m) { return m.getCaptureGraphsWaitingForTheirCard(); }),
		                          0, 10000);
		QTRY_COMPARE_WITH_TIMEOUT(mServer.streams("source-outputs"), 0, 5000);
		QTRY_COMPARE_WITH_TIMEOUT(mServer.streams("sink-inputs"), 0, 5000);

		// A test on a card that opens runs and ends as usual.
		inModel([](SettingsModel &m) { m.accessCallSettings(); });
		QTRY_COMPARE_WITH_TIMEOUT(mServer.streams("source-outputs"), 1, 5000);
		inModel([](SettingsModel &m) { m.closeCallSettings(); });
		QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureGraphsWaitingForTheirCard(); }), 0);
		QTRY_COMPARE_WITH_TIMEOUT(mServer.streams("source-outputs"), 0, 5000);
	}

private:
	static QVariantMap deviceNamed(const QVariantList &devices, const QString &name) {
		for (const auto &device : devices)
			if (device.toMap().value("display_name").toString().contains(name)) return device.toMap();
		return {};
	}

	QTemporaryDir mDir;
	SoundServer mServer{mDir.path()};
};

ORVIA_SETTINGS_TEST_MAIN(TestSettingsSoundServer)
#include "tst_settings_sound_server.moc"
