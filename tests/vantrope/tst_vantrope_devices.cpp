#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QtEndian>
#include <functional>
#include <optional>
#include <tuple>

#include "../common/SoundServer.h"
#include "CallFixtures.h"
#include "vantrope/AudioDevice.h"
#include "vantrope/Config.h"
#include "vantrope/device/EchoCalibrator.h"

using namespace vantrope;
using namespace callfixtures;

namespace {
std::shared_ptr<AudioDevice> nullDevice(const std::shared_ptr<Core> &core) {
	for (const auto &device : core->getExtendedAudioDevices())
		if (device->getId() == AudioDevice::NullId) return device;
	return nullptr;
}

// The outcome of an echo calibration, as the core's listeners hear it.
struct CalibrationResult : CoreListener {
	std::optional<std::pair<EcCalibratorStatus, int>> result;
	void onEcCalibrationResult(const std::shared_ptr<Core> &, EcCalibratorStatus status, int delayMs) override {
		result = {status, delayMs};
	}
};
} // namespace

// Which sound devices a call opens, on a machine with a sound server of its own:
// a PulseAudio started for the test with a virtual microphone and speaker, two more
// microphones (the monitors of two null sinks, remapped) that hear a low and a high tone,
// and one that hears the speaker.
class TestDevices : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void cleanupTestCase();
	void callOpensTheChosenDevices_data();
	void callOpensTheChosenDevices();
	void dtmfToneIsPlayedOnTheSpeaker();
	void localSoundIsPlayedOnTheSpeaker();
	void microphoneSwitchedDuringACall();
	void echoCalibrationMeasuresTheSpeakerHeardByAMicrophone();
	void echoCalibrationFailsWhenTheMicrophoneDeliversNothing();

private:
	// Records the speaker's monitor while `play` opens the speaker once and until it is closed again.
	void hearSpeaker(const std::function<void()> &play, Wav &heard);
	// What the players and recorders of the test run with: this process's and the server's.
	QProcessEnvironment toServer() const;
	// The core's device of that id; null when the core has none.
	static std::shared_ptr<AudioDevice> device(const std::shared_ptr<Core> &core, const QString &id);

	QTemporaryDir mDir;
	SoundServer mServer{mDir.path()};
	// Each plays its tone into one of the null sinks, whose monitor is then a microphone.
	QProcess mLowTone;
	QProcess mHighTone;
	int mRun = 0;
};

void TestDevices::initTestCase() {
	QVERIFY(mDir.isValid());
	QVERIFY(mServer.start(
	    {"module-null-sink sink_name=testspeaker sink_properties=device.description=TestSpeaker",
	     "module-null-source source_name=testmic description=TestMic",
	     "module-null-sink sink_name=lowtone sink_properties=device.description=LowTone",
	     "module-null-sink sink_name=hightone sink_properties=device.description=HighTone",
	     // Qt lists no monitor: each is remapped to a microphone of its own.
	     "module-remap-source master=lowtone.monitor source_name=lowmic source_properties=device.description=LowMic",
	     "module-remap-source master=hightone.monitor source_name=highmic "
	     "source_properties=device.description=HighMic",
	     "module-remap-source master=testspeaker.monitor source_name=speakermic "
	     "source_properties=device.description=SpeakerMic"}));
	QVERIFY(mServer.pactl({"set-default-source", "testmic"}));
	QVERIFY(mServer.pactl({"set-default-sink", "testspeaker"}));
	for (auto [player, sink, frequency] : {std::tuple{&mLowTone, "lowtone", 440}, {&mHighTone, "hightone", 1000}}) {
		const QString wav = mDir.filePath(QString("%1.wav").arg(sink));
		// Longer than the test may run: the tone never stops while it is heard.
		QVERIFY(writeToneWav(wav, 8000, frequency, 12000, 150));
		player->setProcessEnvironment(toServer());
		player->start("pacat", {"--playback", "-d", sink, "--file-format=wav", wav});
		QVERIFY(player->waitForStarted(5000));
	}
}

void TestDevices::cleanupTestCase() {
	for (QProcess *process : {&mLowTone, &mHighTone}) {
		if (process->state() == QProcess::NotRunning) continue;
		process->terminate();
		if (!process->waitForFinished(5000)) process->kill();
	}
}

std::shared_ptr<AudioDevice> TestDevices::device(const std::shared_ptr<Core> &core, const QString &id) {
	for (const auto &device : core->getExtendedAudioDevices())
		if (QString::fromStdString(device->getId()) == id) return device;
	return nullptr;
}

QProcessEnvironment TestDevices::toServer() const {
	QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
	environment.insert("HOME", mDir.path());
	environment.insert("PULSE_SERVER", mServer.address());
	return environment;
}

void TestDevices::callOpensTheChosenDevices_data() {
	QTest::addColumn<QString>("choice");
	QTest::newRow("the core's devices") << "core";
	QTest::newRow("the null device, chosen for the core") << "null for the core";
	QTest::newRow("the null device, chosen for the call") << "null for the call";
}

void TestDevices::callOpensTheChosenDevices() {
	QFETCH(QString, choice);
	const QString base = mDir.filePath(QString("run%1").arg(++mRun));
	Peer alice, bob;
	alice.systemDevices = true;
	QVERIFY(alice.start(base, "alice"));
	QVERIFY(bob.start(base, "bob"));
	const auto input = alice.core()->getInputAudioDevice();
	const auto output = alice.core()->getOutputAudioDevice();
	// The server's devices are the system's: the core chose them over the null device.
	QVERIFY(input && output);
	QCOMPARE(QString::fromStdString(input->getId()), QString("System: TestMic"));
	QCOMPARE(QString::fromStdString(output->getId()), QString("System: TestSpeaker"));

	const auto null = nullDevice(alice.core());
	QVERIFY(null);
	auto params = alice.core()->createCallParams(nullptr);
	if (choice == "null for the core") {
		alice.core()->setInputAudioDevice(null);
		alice.core()->setOutputAudioDevice(null);
	} else if (choice == "null for the call") {
		params->setInputAudioDevice(null);
		params->setOutputAudioDevice(null);
	}
	const bool system = choice == "core";
	const int playing = mServer.streams("sink-inputs");
	const int recording = mServer.streams("source-outputs");

	auto outgoing = alice.call(bob, params);
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), size_t(1), 5000);
	auto incoming = bob.events->created.front();
	// Bob answers on the null device: only alice's side may open the card.
	auto answer = bob.core()->createCallParams(incoming);
	answer->setInputAudioDevice(nullDevice(bob.core()));
	answer->setOutputAudioDevice(nullDevice(bob.core()));
	QCOMPARE(incoming->acceptWithParams(answer), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::StreamsRunning, 5000);

	QVERIFY(outgoing->getInputAudioDevice() && outgoing->getOutputAudioDevice());
	QCOMPARE(outgoing->getInputAudioDevice()->getId(), system ? input->getId() : std::string(AudioDevice::NullId));
	QCOMPARE(outgoing->getOutputAudioDevice()->getId(), system ? output->getId() : std::string(AudioDevice::NullId));
	QCOMPARE(incoming->getInputAudioDevice()->getId(), std::string(AudioDevice::NullId));
	// The sound server sees the streams the call opened, and no others.
	QTRY_COMPARE_WITH_TIMEOUT(mServer.streams("sink-inputs"), playing + (system ? 1 : 0), 5000);
	QTRY_COMPARE_WITH_TIMEOUT(mServer.streams("source-outputs"), recording + (system ? 1 : 0), 5000);

	QCOMPARE(outgoing->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Released, 5000);
	// Closed with the call.
	QTRY_COMPARE_WITH_TIMEOUT(mServer.streams("sink-inputs"), playing, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(mServer.streams("source-outputs"), recording, 5000);
}

void TestDevices::hearSpeaker(const std::function<void()> &play, Wav &heard) {
	// What the speaker plays, heard through its monitor.
	QProcess recorder;
	recorder.setProcessEnvironment(toServer());
	recorder.start("parec",
	               {"-d", "testspeaker.monitor", "--latency-msec=20", "--format=s16le", "--rate=8000", "--channels=1"});
	QVERIFY(recorder.waitForStarted(5000));
	QByteArray recorded;
	const auto record = [&] { recorded += recorder.readAllStandardOutput(); };
	QTRY_VERIFY_WITH_TIMEOUT((record(), recorded.size() > 8000), 10000);
	const int playing = mServer.streams("sink-inputs");

	play();
	// The speaker is opened for the sound, and closed a while after it has played.
	QTRY_COMPARE_WITH_TIMEOUT(mServer.streams("sink-inputs"), playing + 1, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(mServer.streams("sink-inputs"), playing, 10000);
	QTRY_VERIFY_WITH_TIMEOUT((record(), recorded.size() > 8000 * 2 * 2), 10000);
	recorder.terminate();
	recorder.waitForFinished(5000);
	record();
	heard.rate = 8000;
	for (qsizetype at = 0; at + 1 < recorded.size(); at += 2)
		heard.samples.push_back(qFromLittleEndian<qint16>(recorded.constData() + at));
}

void TestDevices::dtmfToneIsPlayedOnTheSpeaker() {
	const QString base = mDir.filePath(QString("run%1").arg(++mRun));
	Peer alice;
	alice.systemDevices = true;
	QVERIFY(alice.start(base, "alice"));
	QCOMPARE(QString::fromStdString(alice.core()->getOutputAudioDevice()->getId()), QString("System: TestSpeaker"));
	Wav heard;
	hearSpeaker([&]() { alice.core()->playDtmf('5', 200); }, heard);
	if (QTest::currentTestFailed()) return;

	// "5" is 770 Hz with 1336 Hz, in one stretch of 100 ms or so; no other key's frequencies.
	double best = 0;
	double bestAt = 0;
	for (double at = 0; at + 0.1 < heard.seconds(); at += 0.02) {
		const double level = std::min(heard.amplitude(770, at, at + 0.1), heard.amplitude(1336, at, at + 0.1));
		if (level > best) {
			best = level;
			bestAt = at;
		}
	}
	QVERIFY2(best > 0.02, qPrintable(QString::number(best)));
	for (const int other : {697, 852, 941, 1209, 1477, 1633})
		QVERIFY(heard.amplitude(other, bestAt, bestAt + 0.1) < best / 5);
}

// A chat sound: the file's tone comes out of the speaker; a file that is not there is refused.
void TestDevices::localSoundIsPlayedOnTheSpeaker() {
	const QString base = mDir.filePath(QString("run%1").arg(++mRun));
	Peer alice;
	alice.systemDevices = true;
	QVERIFY(alice.start(base, "alice"));
	const QString sound = base + "/chat.wav";
	QVERIFY(writeToneWav(sound, 16000, 1000));
	Wav heard;
	hearSpeaker(
	    [&]() {
		    QCOMPARE(alice.core()->playLocal((base + "/missing.wav").toStdString()), -1);
		    QCOMPARE(alice.core()->playLocal(sound.toStdString()), 0);
	    },
	    heard);
	if (QTest::currentTestFailed()) return;
	double best = 0;
	for (double at = 0; at + 0.2 < heard.seconds(); at += 0.05)
		best = std::max(best, heard.amplitude(1000, at, at + 0.2));
	QVERIFY2(best > 0.1, qPrintable(QString::number(best)));
}

// Another microphone chosen during a call: the peer hears the new one at once, on the same RTP
// stream (no re-INVITE, no packet lost to a restart), and the old one is closed.
void TestDevices::microphoneSwitchedDuringACall() {
	const QString base = mDir.filePath(QString("run%1").arg(++mRun));
	Peer alice, bob;
	alice.systemDevices = true;
	QVERIFY(alice.start(base, "alice"));
	QVERIFY(bob.start(base, "bob", QString("[sound]\nnull_playback_wav=%1/bob/heard.wav\n").arg(base)));
	const auto low = device(alice.core(), "System: LowMic");
	const auto high = device(alice.core(), "System: HighMic");
	QVERIFY(low && high);
	auto params = alice.core()->createCallParams(nullptr);
	params->setInputAudioDevice(low);
	params->setOutputAudioDevice(nullDevice(alice.core()));
	const int recording = mServer.streams("source-outputs");

	auto outgoing = alice.call(bob, params);
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), size_t(1), 5000);
	auto incoming = bob.events->created.front();
	QCOMPARE(incoming->accept(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::StreamsRunning, 5000);
	QCOMPARE(outgoing->getInputAudioDevice()->getId(), low->getId());

	// Whether bob has played `frequency` and not `other` over a quarter of a second. Once
	// seen it stays seen: the window slides over the tone's onset and can cross the threshold
	// more than once, and QTRY evaluates its condition again after the loop.
	const QString heard = base + "/bob/heard.wav";
	const auto hears = [&heard](int frequency, int other) {
		return [&heard, frequency, other, seen = false]() mutable {
			const Wav wav = Wav::read(heard);
			const double to = wav.seconds(), from = to - 0.25;
			const double level = wav.amplitude(frequency, from, to);
			seen = seen || (level > 0.05 && wav.amplitude(other, from, to) < level / 5);
			return seen;
		};
	};
	auto hearsLow = hears(440, 1000);
	QTRY_VERIFY_WITH_TIMEOUT(hearsLow(), 10000);
	const size_t statesBefore = bob.events->states.size();
	const auto sentBefore = outgoing->getAudioStats()->getRtpPacketsSent();

	struct Changes : CallListener {
		std::vector<std::string> devices;
		void onAudioDeviceChanged(const CallPtr &, const std::shared_ptr<AudioDevice> &device) override {
			devices.push_back(device->getId());
		}
	};
	auto changes = std::make_shared<Changes>();
	outgoing->addListener(changes);
	outgoing->setInputAudioDevice(high);
	QTRY_COMPARE_WITH_TIMEOUT(changes->devices, std::vector<std::string>{high->getId()}, 5000);
	QCOMPARE(outgoing->getInputAudioDevice()->getId(), high->getId());
	QCOMPARE(outgoing->getOutputAudioDevice()->getId(), std::string(AudioDevice::NullId));
	auto hearsHigh = hears(1000, 440);
	QTRY_VERIFY_WITH_TIMEOUT(hearsHigh(), 10000);
	// The old microphone was closed: one recording stream, the new one.
	QTRY_COMPARE_WITH_TIMEOUT(mServer.streams("source-outputs"), recording + 1, 5000);

	// The stream went on: no new offer reached bob, and what was sent kept coming in order.
	QCOMPARE(bob.events->states.size(), statesBefore);
	QCOMPARE(incoming->getState(), Call::State::StreamsRunning);
	// The statistics are a snapshot the stream sends twice a second.
	QTRY_VERIFY_WITH_TIMEOUT(outgoing->getAudioStats()->getRtpPacketsSent() > sentBefore, 5000);
	QTRY_VERIFY_WITH_TIMEOUT(incoming->getAudioStats()->getRtpPacketsReceived() > sentBefore, 5000);
	QCOMPARE(incoming->getAudioStats()->getReceiverLossRate(), 0.f);

	outgoing->removeListener(changes);
	QCOMPARE(outgoing->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Released, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(mServer.streams("source-outputs"), recording, 5000);
}

// The calibration plays its burst on the speaker and finds it in what a microphone that hears the
// speaker records: the sound server's delay, kept for the echo canceller.
void TestDevices::echoCalibrationMeasuresTheSpeakerHeardByAMicrophone() {
	const QString base = mDir.filePath(QString("run%1").arg(++mRun));
	Peer alice;
	alice.systemDevices = true;
	QVERIFY(alice.start(base, "alice"));
	const auto microphone = device(alice.core(), "System: SpeakerMic");
	QVERIFY(microphone);
	alice.core()->setInputAudioDevice(microphone);
	auto calibration = std::make_shared<CalibrationResult>();
	alice.core()->addListener(calibration);
	QCOMPARE(alice.core()->startEchoCancellerCalibration(), 0);
	QTRY_VERIFY_WITH_TIMEOUT(calibration->result.has_value(), 10000);
	const auto [status, delayMs] = *calibration->result;
	QCOMPARE(status, EcCalibratorStatus::Done);
	QVERIFY2(delayMs > 0 && delayMs < 1000, qPrintable(QString::number(delayMs)));
	QCOMPARE(alice.core()->getEchoCancellationCalibration(), delayMs);
}

// A microphone whose source is suspended delivers nothing (Qt waits to open it until the source
// runs again): the measure still ends, as one that cannot start does, with Failed, and keeps the
// delay measured before; the next one runs once the source is back.
void TestDevices::echoCalibrationFailsWhenTheMicrophoneDeliversNothing() {
	const QString base = mDir.filePath(QString("run%1").arg(++mRun));
	Peer alice;
	alice.systemDevices = true;
	QVERIFY(alice.start(base, "alice"));
	const auto microphone = device(alice.core(), "System: TestMic");
	QVERIFY(microphone);
	alice.core()->setInputAudioDevice(microphone);
	alice.core()->getConfig()->setInt("sound", "ec_delay", 120);
	QVERIFY(mServer.pactl({"suspend-source", "testmic", "1"}));
	const auto resume = qScopeGuard([this]() { mServer.pactl({"suspend-source", "testmic", "0"}); });
	auto calibration = std::make_shared<CalibrationResult>();
	alice.core()->addListener(calibration);
	QCOMPARE(alice.core()->startEchoCancellerCalibration(), 0);
	// Past the time the measure is given.
	QTRY_VERIFY_WITH_TIMEOUT(calibration->result.has_value(), internal::EchoCalibrator::kGiveUpMs + 20000);
	QCOMPARE(*calibration->result, std::pair(EcCalibratorStatus::Failed, 0));
	QCOMPARE(alice.core()->getEchoCancellationCalibration(), 120);

	// With the source back, another runs and hears its silence.
	QVERIFY(mServer.pactl({"suspend-source", "testmic", "0"}));
	calibration->result.reset();
	QCOMPARE(alice.core()->startEchoCancellerCalibration(), 0);
	QTRY_VERIFY_WITH_TIMEOUT(calibration->result.has_value(), 10000);
	QCOMPARE(calibration->result->first, EcCalibratorStatus::DoneNoEcho);
}

QTEST_GUILESS_MAIN(TestDevices)
#include "tst_vantrope_devices.moc"
