// The settings model's sound devices, gains, ring sound and microphone test on
// the null sound card, with a real call holding the microphone test.
#include "../thread/ThreadTestSupport.h"
#include "SettingsFixture.h"

#include "model/setting/SettingsModel.h"
#include "vantrope/AudioDevice.h"
#include "vantrope/Call.h"
#include "vantrope/Factory.h"

#include <QDir>
#include <QSignalSpy>
#include <QUdpSocket>

using namespace SettingsFixture;

// Drives the settings model through its device, gain, ringtone and microphone-test calls and
// checks three results of each: the value read back, the signal announced and, for the ringer, the
// configuration file. The tests share one model started in initTestCase, so a test that opens the
// microphone test closes it again and one that sets the capture WAV key removes it. Calls to the
// model go through inModel and withModel, while configuration and core objects are touched inside
// inSipThread. Values from the SIP thread are copied out before they are compared.
class TestSettingsDevices : public SettingsTestCase {
	Q_OBJECT

private slots:
	void initTestCase() { QVERIFY(startSettings()); }

	void theNullDeviceIsAlwaysThere() {
		const QString nullId = vantrope::AudioDevice::NullId;
		auto ids = [](const QVariantList &devices) {
			QStringList list;
			for (const auto &device : devices)
				list << device.toMap().value("id").toString();
			return list;
		};
		QVERIFY(ids(withModel([](SettingsModel &m) { return m.getCaptureDevices(); })).contains(nullId));
		QVERIFY(ids(withModel([](SettingsModel &m) { return m.getPlaybackDevices(); })).contains(nullId));
		// The ringer has no device list of its own: the two lists must match map for map, order
		// included.
		QCOMPARE(withModel([](SettingsModel &m) { return m.getRingerDevices(); }),
		         withModel([](SettingsModel &m) { return m.getPlaybackDevices(); }));
		// Without a sound card, the null device is the default of both roles.
		if (ids(withModel([](SettingsModel &m) { return m.getCaptureDevices(); })).size() == 1) {
			// Checked only when the null device is the sole capture device. On a machine with a
			// real card the list is longer and the default may be another device.
			QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureDevice(); }).value("id").toString(), nullId);
			QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureDevice(); }).value("display_name").toString(),
			         QString("Null: null"));
		}
	}

	void unknownDevicesAreRefused() {
		auto model = SettingsModel::getInstance().get();
		QSignalSpy captureFailed(model, &SettingsModel::setCaptureDeviceFailed);
		QSignalSpy playbackFailed(model, &SettingsModel::setPlaybackDeviceFailed);
		// Read before the two refused choices, so that the last comparison proves the capture
		// device did not move.
		const QVariantMap before = withModel([](SettingsModel &m) { return m.getCaptureDevice(); });
		inModel([](SettingsModel &m) {
			m.setCaptureDevice({{"id", "Nowhere: mic"}});
			m.setPlaybackDevice({{"id", "Nowhere: speaker"}});
		});
		QCOMPARE(captureFailed.count(), 1);
		// The failure signal's first argument names the identifier that was asked for, so a
		// listener can tell which choice failed.
		QVERIFY(captureFailed.at(0).at(0).toString().contains("Nowhere: mic"));
		QCOMPARE(playbackFailed.count(), 1);
		QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureDevice(); }), before);
	}

	void ringerFlagFollowsTheChoice() {
		QSignalSpy ringer(SettingsModel::getInstance().get(), &SettingsModel::ringerDeviceChanged);
		const QVariantMap nullDevice = {{"id", vantrope::AudioDevice::NullId}};
		// The first of the two announcements counted below; the unknown identifier makes the
		// second, hence index 1 for the empty id.
		inModel([&](SettingsModel &m) { m.setRingerDevice(nullDevice); });
		QCOMPARE(withModel([](SettingsModel &m) { return m.getRingerDevice(); }).value("id"), nullDevice.value("id"));
		QCOMPARE(configOnDisk().getString("sound", "ringer_dev_id", ""), std::string(vantrope::AudioDevice::NullId));
		// An identifier no device has leaves none ringing, and says so.
		inModel([](SettingsModel &m) { m.setRingerDevice({{"id", "Nowhere: bell"}}); });
		QCOMPARE(ringer.count(), 2);
		QCOMPARE(ringer.at(1).at(0).toMap().value("id").toString(), QString());
		// Selects the null device again, so that the unknown identifier is not left behind.
		inModel([&](SettingsModel &m) { m.setRingerDevice(nullDevice); });
	}

	void ringtoneMustNameAFile() {
		QSignalSpy ringtone(SettingsModel::getInstance().get(), &SettingsModel::ringtoneChanged);
		// The refused path must leave this value alone and announce it again, which lets a form
		// showing the rejected path return to the real one.
		const QString inForce = withModel([](SettingsModel &m) { return m.getRingtone(); });
		inModel([](SettingsModel &m) { m.setRingtone("/nowhere/ring.wav"); });
		QCOMPARE(withModel([](SettingsModel &m) { return m.getRingtone(); }), inForce);
		QCOMPARE(ringtone.count(), 1);
		QCOMPARE(ringtone.at(0).at(0).toString(), inForce);
		const QString file = QDir::temp().filePath("ring.wav");
		// The file has to exist before it is set, since a path without a file is refused as above.
		QVERIFY(writeSineWav(file, 0.5));
		inModel([&](SettingsModel &m) { m.setRingtone(file); });
		QCOMPARE(withModel([](SettingsModel &m) { return m.getRingtone(); }), file);
	}

	// Nothing takes a gain without a test or a call: the gain in force (0) is announced.
	void gainWithoutTestOrCallIsNotShownApplied() {
		QSignalSpy gain(SettingsModel::getInstance().get(), &SettingsModel::captureGainChanged);
		inModel([](SettingsModel &m) { m.setCaptureGain(0.5f); });
		QCOMPARE(gain.count(), 1);
		QCOMPARE(gain.at(0).at(0).toFloat(), 0.f);
		// 0.0009 is less than a thousandth away from the 0 in force, so it counts as no change and
		// the signal count stays at 1.
		inModel([](SettingsModel &m) { m.setCaptureGain(0.0009f); });
		QCOMPARE(gain.count(), 1);
	}

	//----------------------------------------------------------------------------------------------
	// Microphone test

	void levelMapping_data() {
		// The rows fit a straight line from -20 dB (0) to 0 dB (1), clamped at both ends: -10 dB
		// gives (-10 + 20) / 20 = 0.5, and 3 dB stays at 1.
		QTest::addColumn<float>("decibels");
		QTest::addColumn<float>("volume");
		QTest::newRow("no sound") << -120.f << 0.f;
		QTest::newRow("-20 dB") << -20.f << 0.f;
		QTest::newRow("-10 dB") << -10.f << 0.5f;
		QTest::newRow("0 dB") << 0.f << 1.f;
		QTest::newRow("above") << 3.f << 1.f;
	}
	void levelMapping() {
		QFETCH(float, decibels);
		QFETCH(float, volume);
		QCOMPARE(SettingsModel::levelToVolume(decibels), volume);
	}

	// Follows the reference count through 1, 2, 1, 0 and -1, then -1, 0, 1 and back to 0. The test
	// stops when a close brings the count to 0, and starts when a form opens while no graph
	// exists, even from a negative count.
	void microphoneTestReferences() {
		LogCapture log;
		auto model = SettingsModel::getInstance().get();
		QSignalSpy running(model, &SettingsModel::captureGraphRunningChanged);
		inModel([](SettingsModel &m) { m.accessCallSettings(); });
		QCOMPARE(running.count(), 1);
		QCOMPARE(running.at(0).at(0).toBool(), true);
		// A second form takes a reference and builds nothing.
		inModel([](SettingsModel &m) { m.accessCallSettings(); });
		QCOMPARE(running.count(), 1);
		QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureGraphReferenceCount(); }), 2);
		inModel([](SettingsModel &m) { m.closeCallSettings(); });
		// One form is still open, so the last report must still say running.
		QCOMPARE(running.last().at(0).toBool(), true);
		inModel([](SettingsModel &m) { m.closeCallSettings(); });
		QCOMPARE(running.last().at(0).toBool(), false);
		// One close too many.
		inModel([](SettingsModel &m) { m.closeCallSettings(); });
		QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureGraphReferenceCount(); }), -1);
		QCOMPARE(log.matching("Removing too much capture graph reference [-1]").size(), 1);
		// Without a graph, the next form starts one, whatever the count.
		inModel([](SettingsModel &m) { m.accessCallSettings(); });
		QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureGraphRunning(); }), true);
		inModel([](SettingsModel &m) { m.accessCallSettings(); });
		// Takes the count from 1 to 0, which stops the graph and leaves a balanced count for the
		// tests that follow.
		inModel([](SettingsModel &m) { m.closeCallSettings(); });
		QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureGraphReferenceCount(); }), 0);
		QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureGraphRunning(); }), false);
	}

	void gainsApplyToTheRunningTest() {
		QSignalSpy gain(SettingsModel::getInstance().get(), &SettingsModel::playbackGainChanged);
		inModel([](SettingsModel &m) { m.accessCallSettings(); });
		QCOMPARE(withModel([](SettingsModel &m) { return m.getPlaybackGain(); }), 1.f);
		// Drops whatever opening the test announced, so that the counts below cover only the two
		// setter calls.
		gain.clear();
		inModel([](SettingsModel &m) { m.setPlaybackGain(0.5f); });
		QCOMPARE(gain.count(), 1);
		QCOMPARE(gain.at(0).at(0).toFloat(), 0.5f);
		QCOMPARE(withModel([](SettingsModel &m) { return m.getPlaybackGain(); }), 0.5f);
		// Below a thousandth: the same gain, nothing announced.
		inModel([](SettingsModel &m) { m.setPlaybackGain(0.5004f); });
		QCOMPARE(gain.count(), 1);
		inModel([](SettingsModel &m) { m.closeCallSettings(); });
	}

	// The null card records silence: the level stays at 0 while samples flow.
	void silenceGivesNoLevel() {
		QSignalSpy volume(SettingsModel::getInstance().get(), &SettingsModel::micVolumeChanged);
		inModel([](SettingsModel &m) { m.accessCallSettings(); });
		for (int poll = 0; poll < 10; ++poll) {
			QTest::qWait(50);
			// The level comes back through micVolumeChanged, one signal for each request even when
			// it has not changed: ten polls give ten signals.
			inModel([](SettingsModel &m) { m.getMicVolume(); });
		}
		QCOMPARE(volume.count(), 10);
		for (const auto &args : volume)
			QCOMPARE(args.at(0).toFloat(), 0.f);
		inModel([](SettingsModel &m) { m.closeCallSettings(); });
	}

	// A WAV file through the null card: the meter measures the real samples.
	// A sine at half of full scale is -9 dBFS, a volume of 0.55.
	void aRecordingGivesItsLevel() {
		// A sine of amplitude 0.5 has an RMS of 0.5 / √2 = 0.354, which is -9 dB, and (-9 + 20) /
		// 20 = 0.55. Halving the samples gives -15 dB and (-15 + 20) / 20 = 0.25.
		const QString file = QDir::temp().filePath("sine.wav");
		QVERIFY(writeSineWav(file, 0.5));
		auto configuration = config();
		// Set before the form opens, because the capture started there is the one that has to play
		// the file.
		inSipThread([&]() { configuration->setString("sound", "null_capture_wav", file.toStdString()); });
		QSignalSpy volume(SettingsModel::getInstance().get(), &SettingsModel::micVolumeChanged);
		inModel([](SettingsModel &m) { m.accessCallSettings(); });
		// The first blocks may still hold the silence from before the file started.
		QTRY_VERIFY_WITH_TIMEOUT(
		    [&]() {
			    inModel([](SettingsModel &m) { m.getMicVolume(); });
			    // The request just above has added a signal, so last() is never called on an empty
			    // spy.
			    return std::abs(volume.last().at(0).toFloat() - 0.55f) < 0.05f;
		    }(),
		    5000);
		// A capture gain halves the samples: 6 dB less.
		inModel([](SettingsModel &m) { m.setCaptureGain(0.5f); });
		QTRY_VERIFY_WITH_TIMEOUT(
		    [&]() {
			    inModel([](SettingsModel &m) { m.getMicVolume(); });
			    return std::abs(volume.last().at(0).toFloat() - 0.25f) < 0.05f;
		    }(),
		    5000);
		inModel([](SettingsModel &m) { m.closeCallSettings(); });
		// Removed so that later tests record silence again.
		inSipThread([&]() { configuration->cleanEntry("sound", "null_capture_wav"); });
	}

	// A call takes the microphone: the test stops while it runs, a form opened
	// meanwhile builds nothing, and the test comes back when the call ends.
	void callsHoldTheMicrophoneTest() {
		const QString file = QDir::temp().filePath("sine.wav");
		QVERIFY(writeSineWav(file, 0.5));
		auto configuration = config();
		inSipThread([&]() { configuration->setString("sound", "null_capture_wav", file.toStdString()); });
		auto model = SettingsModel::getInstance().get();
		// The end of the call reports from inside the core's iteration: counted there.
		int reports = 0;
		// Written by the slot and read by reported(), both in the SIP thread, so these two plain
		// variables need no lock.
		bool running = false;
		QMetaObject::Connection connection;
		inSipThread([&]() {
			// Connected without a receiver object, so the lambda runs directly in the thread that
			// emits.
			connection = QObject::connect(model, &SettingsModel::captureGraphRunningChanged, [&](bool value) {
				++reports;
				running = value;
			});
		});
		auto reported = [&]() {
			std::pair<int, bool> last;
			// Both values are copied in one visit to the SIP thread, so the count and the state
			// belong to the same moment.
			inSipThread([&]() { last = {reports, running}; });
			return last;
		};
		QSignalSpy volume(model, &SettingsModel::micVolumeChanged);
		auto level = [&]() {
			inModel([](SettingsModel &m) { m.getMicVolume(); });
			return volume.last().at(0).toFloat();
		};
		inModel([](SettingsModel &m) { m.accessCallSettings(); });
		// 0.3 lies between silence (0) and the sine (0.55), so passing it shows that the file is
		// being captured.
		QTRY_VERIFY_WITH_TIMEOUT(level() > 0.3f, 5000);

		// A peer that never answers keeps the call ringing until it is ended here.
		QUdpSocket silent;
		// Port 0 lets the system pick a free port, and localPort() is known only after the bind.
		// The socket stays open until the test ends, so the port exists but nobody replies.
		QVERIFY(silent.bind(QHostAddress::LocalHost, 0));
		const std::string peer = "sip:nobody@127.0.0.1:" + std::to_string(silent.localPort());
		std::shared_ptr<vantrope::Call> call;
		inSipThread([&]() {
			call = CoreModel::getInstance()->getCore()->inviteAddress(vantrope::Factory::get()->createAddress(peer));
		});
		QVERIFY(call);
		QTRY_COMPARE_WITH_TIMEOUT(level(), 0.f, 5000);
		QVERIFY(!withModel([](SettingsModel &m) { return m.getCaptureGraphRunning(); }));
		// Taken once the test has stopped for the call, so an equal count afterwards proves that
		// the new form reported nothing.
		const int before = reported().first;
		inModel([](SettingsModel &m) { m.accessCallSettings(); });
		QCOMPARE(reported().first, before);
		// The reference is still counted during the call: one form from before it and one opened
		// meanwhile.
		QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureGraphReferenceCount(); }), 2);
		QCOMPARE(level(), 0.f);
		// Back to one reference, which is what brings the test back after the call.
		inModel([](SettingsModel &m) { m.closeCallSettings(); });

		inSipThread([&]() { call->terminate(); });
		// Needs at least two reports more than before, the last one saying running, so a single
		// report is not enough to end the wait.
		QTRY_VERIFY_WITH_TIMEOUT(reported().first > before + 1 && reported().second, 10000);
		QTRY_VERIFY_WITH_TIMEOUT(level() > 0.3f, 5000);
		inModel([](SettingsModel &m) { m.closeCallSettings(); });
		QCOMPARE(withModel([](SettingsModel &m) { return m.getCaptureGraphReferenceCount(); }), 0);
		inSipThread([&]() {
			// Must come before reports and running go out of scope, because the lambda holds
			// references to both.
			QObject::disconnect(connection);
			call.reset();
			configuration->cleanEntry("sound", "null_capture_wav");
		});
	}

	// Starts a calibration and waits for its result. The status stays at -1 until the core
	// reports, so any value from 0 up ends the wait.
	void echoCalibrationOnTheNullCardFindsNoEcho() {
		// Recorded in the SIP thread, where the core reports it.
		int status = -1;
		QMetaObject::Connection connection;
		inSipThread([&]() {
			connection = QObject::connect(CoreModel::getInstance().get(), &CoreModel::ecCalibrationResult,
			                              [&status](const auto &, vantrope::EcCalibratorStatus result, int) {
				                              status = static_cast<int>(result);
			                              });
		});
		inModel([](SettingsModel &m) { m.startEchoCancellerCalibration(); });
		auto reported = [&]() {
			int value = -1;
			inSipThread([&]() { value = status; });
			return value;
		};
		QTRY_VERIFY_WITH_TIMEOUT(reported() >= 0, 10000);
		QCOMPARE(reported(), static_cast<int>(vantrope::EcCalibratorStatus::DoneNoEcho));
		// The slot writes to the local status, so it is disconnected before the test returns.
		inSipThread([&]() { QObject::disconnect(connection); });
	}
};

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
ORVIA_SETTINGS_TEST_MAIN(TestSettingsDevices)
#include "tst_settings_devices.moc"
