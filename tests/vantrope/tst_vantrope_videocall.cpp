// Video in calls: the test pattern device, and two cores calling each other with
// video through kamailio (or a relay that loses packets) on the loopback interface.
#include <QFile>
#include <QLibrary>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>
#include <algorithm>
#include <cmath>
#include <malloc.h>
#include <mutex>
#include <unistd.h>

#include "CallFixtures.h"
#include "Kamailio.h"
#include "MediaProbe.h"
#include "MediaRelay.h"
#include "RtcpFlood.h"
#include "vantrope/Config.h"
#include "vantrope/LoggingService.h"
#include "vantrope/media/PictureConverter.h"
#include "vantrope/media/TestPattern.h"
#include "vantrope/media/TestPatternCapture.h"
#include "vantrope/media/VideoCodec.h"
#include "vantrope/video/VideoRenderer.h"

using namespace vantrope;
using callfixtures::Peer;
using media::TestPattern;
using mediarelay::MediaRelay;
using mediarelay::Toward;
using testpeers::Kamailio;

namespace {
// Small pictures at a high rate: many numbered pictures in little time.
const QString kVideo = "[video]\ndevice=TestPattern: Test pattern\nsize=320x240\nframerate=30\n";

std::shared_ptr<CallParams> videoParams(const Peer &peer, bool camera = true) {
	auto params = peer.core()->createCallParams(nullptr);
	params->enableVideo(true);
	params->enableCamera(camera);
	params->setVideoDirection(camera ? MediaDirection::SendRecv : MediaDirection::RecvOnly);
	return params;
}

// The renderer a call's video is drawn into, as the video item would hold it.
struct Screen {
	std::unique_ptr<internal::VideoRenderer> renderer;
	explicit Screen(const std::shared_ptr<Call> &call) :
	    renderer(static_cast<internal::VideoRenderer *>(call->createNativeVideoWindowId())) {
		call->setNativeVideoWindowId(renderer.get());
	}
	uint64_t pictures() const { return renderer->output()->presented(); }
	std::optional<TestPattern::Stamp> stamp() const { return TestPattern::read(renderer->output()->frame()); }
};

// Counts the call's "a picture of the peer's video was decoded" events.
struct FirstPictures : CallListener {
	int told = 0;
	void onNextVideoFrameDecoded(const CallPtr &) override { ++told; }
};

// The codecs calls settle on, as the log tells ("Call: video runs VP8"); written from the network thread.
class AgreedCodecs : public LoggingServiceListener {
public:
	void onLogMessageWritten(const std::shared_ptr<LoggingService> &, const std::string &, LogLevel,
	                         const std::string &message) override {
		static const std::string prefix = "Call: video runs ";
		if (message.rfind(prefix, 0) != 0) return;
		std::lock_guard<std::mutex> lock(mMutex);
		mCodecs << QString::fromStdString(message.substr(prefix.size()));
	}
	QStringList codecs() const {
		std::lock_guard<std::mutex> lock(mMutex);
		return mCodecs;
	}
	void clear() {
		std::lock_guard<std::mutex> lock(mMutex);
		mCodecs.clear();
	}

private:
	mutable std::mutex mMutex;
	QStringList mCodecs;
};

// The core's codecs folder gets the library under the downloaded file's name, loaded as the
// codec installer loads it once its digest is checked; then the core is told.
void installH264(Peer &peer) {
	const QString codecs = peer.folder + "/codecs";
	QVERIFY(QDir().mkpath(codecs));
	QVERIFY(QFile::copy(OPENH264_TEST_LIBRARY, codecs + "/libopenh264.so"));
	QLibrary library(codecs + "/libopenh264.so");
	QVERIFY2(library.load(), qPrintable(library.errorString()));
	peer.core()->reloadFwPlugins("");
}

// The video figures of a call as they are reported, and the most its encoder aimed at.
struct VideoFigures : CallListener {
	int reports = 0;
	float highestTarget = 0;
	std::vector<std::string> camerasNotWorking;
	void onStatsUpdated(const CallPtr &, const std::shared_ptr<const CallStats> &stats) override {
		if (stats->getType() != CallStats::Type::Video) return;
		++reports;
		highestTarget = std::max(highestTarget, stats->getEncoderTargetBandwidth());
	}
	void onCameraNotWorking(const CallPtr &, const std::string &camera) override {
		camerasNotWorking.push_back(camera);
	}
};

bool isRtcp(const QByteArray &datagram) {
	// RFC 5761: the second byte of RTCP is a packet type of 192 to 223.
	return datagram.size() > 1 && uint8_t(datagram[1]) >= 192 && uint8_t(datagram[1]) <= 223;
}

// The SSRC of an RTP datagram.
uint32_t ssrcOf(const QByteArray &datagram) {
	return datagram.size() >= 12 ? qFromBigEndian<uint32_t>(datagram.constData() + 8) : 0;
}

// What the process holds on its heap. Under a sanitizer, its allocator counts the blocks in use
// (AddressSanitizer's quarantine of freed ones left out): the resident size there also holds the
// sanitizer's shadow memory and its threads' histories, which grow with every access the flood
// causes, by tens of MiB when the machine is busy.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ORVIA_TEST_SANITIZED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ORVIA_TEST_SANITIZED_HEAP 1
#endif
#endif
#if defined(ORVIA_TEST_SANITIZED_HEAP)
// Both sanitizers' run-time libraries export it; GCC ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif
double heapMiB() {
	constexpr double kMiB = 1024 * 1024;
#if defined(ORVIA_TEST_SANITIZED_HEAP)
	return double(__sanitizer_get_current_allocated_bytes()) / kMiB;
#else
	const struct mallinfo2 heap = mallinfo2();
	return double(heap.uordblks + heap.hblkhd) / kMiB;
#endif
}

// Figures of a call on the loopback a view could show without nonsense: shares of 0 to 100 %,
// jitter and round trip that are numbers under ten seconds (made-up reports give hours).
bool sane(const std::shared_ptr<const CallStats> &stats, QString &why) {
	if (!stats) {
		why = "no figures";
		return false;
	}
	const auto share = [](float value) { return std::isfinite(value) && value >= 0 && value <= 100; };
	const auto under = [](float value, float most) { return std::isfinite(value) && value >= 0 && value < most; };
	if (!share(stats->getSenderLossRate()) || !share(stats->getReceiverLossRate()))
		why = QString("loss %1 %, %2 %").arg(stats->getSenderLossRate()).arg(stats->getReceiverLossRate());
	else if (!under(stats->getSenderInterarrivalJitter(), 10000) ||
	         !under(stats->getReceiverInterarrivalJitter(), 10000) || !under(stats->getRoundTripDelay(), 10))
		why = QString("jitter %1, %2, round trip %3")
		          .arg(stats->getSenderInterarrivalJitter())
		          .arg(stats->getReceiverInterarrivalJitter())
		          .arg(stats->getRoundTripDelay());
	else
		return true;
	return false;
}

// alice calls bob through `relay`, which starts; up to bob's ringing.
void ringThrough(MediaRelay &relay, Peer &alice, Peer &bob, std::shared_ptr<Call> &outgoing,
                 std::shared_ptr<Call> &incoming) {
	QVERIFY(relay.start(bob.port));
	const auto uri = QString("sip:bob@127.0.0.1:%1").arg(relay.sipPort()).toStdString();
	outgoing = alice.core()->inviteAddressWithParams(Factory::get()->createAddress(uri), videoParams(alice));
	QVERIFY(outgoing);
	QTRY_VERIFY_WITH_TIMEOUT(!bob.events->created.empty(), 10000);
	incoming = bob.events->created.front();
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::IncomingReceived, 5000);
}

// alice and bob registered to a proxy, in a call with video both ways once started.
struct VideoCall {
	Kamailio proxy;
	Peer alice, bob;
	std::shared_ptr<Call> outgoing, incoming;
};
} // namespace

class TestVideoCall : public QObject {
	Q_OBJECT

private slots:
	void initTestCase();
	void patternSurvivesCoding_data();
	void patternSurvivesCoding();
	void patternDevicesAreListed();
	void videoFlowsBothWays_data();
	void videoFlowsBothWays();
	void lossIsRepairedByKeyFrames();
	void holdStopsTheVideo();
	void recordingKeepsThePeersPictures_data();
	void recordingKeepsThePeersPictures();
	void cameraOffOffersReceiveOnly();
	void unknownVideoCodecKeepsTheAudio();
	void bitRateFollowsTheLoss();
	void rtcpFloodLeavesTheCallSane();
	void cameraSwitchKeepsTheStream();
	void cameraThatCannotOpenIsReported();
	void answerKeepsTheAcceptedDirections_data();
	void answerKeepsTheAcceptedDirections();
	void acceptWithoutParamsTakesVideoByPolicy();
	void h264RunsOnceInstalled_data();
	void h264RunsOnceInstalled();
	void h264OfAnotherModeIsNoMatch();

private:
	// alice calls bob through the proxy with video, both ways, under `encryption` (mandatory
	// on both sides where there is one); both end StreamsRunning. `beforeCall` runs once both
	// cores are registered.
	void start(VideoCall &call, MediaEncryption encryption = MediaEncryption::None, const QString &bobExtra = {},
	           const std::shared_ptr<CallListener> &bobListener = nullptr,
	           const std::function<void(VideoCall &)> &beforeCall = {});
	// The same, up to bob's ringing.
	void ring(VideoCall &call, MediaEncryption encryption, const QString &bobExtra,
	          const std::function<void(VideoCall &)> &beforeCall = {});
	// Waits until `screen` got `count` more numbered pictures; fails when more than 1 % were lost.
	void expectPictures(const Screen &screen, uint32_t count);
	QString folder() { return mDir.path() + "/run" + QString::number(++mRun); }
	QTemporaryDir mDir;
	int mRun = 0;
};

void TestVideoCall::initTestCase() {
	QVERIFY(mDir.isValid());
	QVERIFY2(!Kamailio::executable().isEmpty(), "kamailio is not installed");
	QVERIFY(!media::supportedVideoCodecs().empty());
}

void TestVideoCall::patternSurvivesCoding_data() {
	QTest::addColumn<int>("width");
	QTest::addColumn<int>("height");
	QTest::addColumn<int>("kbps");
	QTest::newRow("320x240 at a low rate") << 320 << 240 << 150;
	QTest::newRow("640x480") << 640 << 480 << 600;
	QTest::newRow("odd size") << 322 << 182 << 300;
}

// The stamp is read back after VP8 and the conversion to the renderer's RGB, scaled too.
void TestVideoCall::patternSurvivesCoding() {
	QFETCH(int, width);
	QFETCH(int, height);
	QFETCH(int, kbps);
	const auto codec = media::findVideoCodec("VP8");
	QVERIFY(codec);
	media::VideoEncoderSettings settings;
	settings.width = width;
	settings.height = height;
	settings.bitrateKbps = kbps;
	auto encoder = media::createVideoEncoder(*codec, settings);
	auto decoder = media::createVideoDecoder(*codec);
	QVERIFY(encoder && decoder);
	media::TestPatternCapture capture(width, height);
	uint16_t sequence = 0;
	int read = 0;
	for (uint32_t number = 0; number < 30; ++number) {
		const auto picture = capture.capture();
		const auto sent = TestPattern::read(picture);
		QVERIFY(sent);
		QCOMPARE(sent->number, number);
		for (const auto &packet : encoder->encode(picture, number == 0)) {
			media::VideoPicture decoded;
			const auto result = decoder->receive(packet.payload.data(), packet.payload.size(), sequence++,
			                                     number * 3000, packet.marker, decoded);
			if (result != media::VideoDecoder::Result::Picture) continue;
			const QImage image = media::PictureConverter::toImage(decoded);
			for (const QImage &shown : {image, image.scaled(image.size() * 3 / 2)}) {
				const auto stamp = TestPattern::read(shown);
				QVERIFY2(stamp, qPrintable(QString("picture %1 unreadable").arg(number)));
				QCOMPARE(stamp->number, sent->number);
				QCOMPARE(stamp->captureMs, sent->captureMs);
			}
			++read;
		}
	}
	QCOMPARE(read, 30);
	// A picture without the pattern has no stamp.
	QImage grey(320, 240, QImage::Format_RGB32);
	grey.fill(qRgb(128, 128, 128));
	QVERIFY(!TestPattern::read(grey));
}

void TestVideoCall::patternDevicesAreListed() {
	Peer alone;
	QVERIFY(alone.start(folder(), "alone", "[video]\ntest_second_pattern=1\n"));
	const auto devices = alone.core()->getVideoDevicesList();
	QVERIFY(std::find(devices.begin(), devices.end(), "TestPattern: Test pattern") != devices.end());
	QCOMPARE(devices.back(), std::string("TestPattern: Test pattern 2"));
	// Cameras come first: with none, the test pattern is the one in use.
	if (devices.size() == 2) QCOMPARE(alone.core()->getVideoDevice(), std::string("TestPattern: Test pattern"));
	QCOMPARE(alone.core()->setVideoDevice("TestPattern: Test pattern 2"), 0);
	QCOMPARE(alone.core()->getVideoDevice(), std::string("TestPattern: Test pattern 2"));

	// Its preview shows the pattern, numbered.
	auto *windowId = alone.core()->createNativePreviewWindowId(nullptr);
	std::unique_ptr<internal::VideoRenderer> renderer(static_cast<internal::VideoRenderer *>(windowId));
	alone.core()->setNativePreviewWindowId(windowId);
	alone.core()->enableVideoPreview(true);
	QTRY_VERIFY_WITH_TIMEOUT(renderer->output()->presented() >= 3, 5000);
	const auto stamp = TestPattern::read(renderer->output()->frame());
	QVERIFY(stamp);
	// The second device's, as a call would send them.
	QCOMPARE(stamp->pattern, uint16_t(2));
	alone.core()->enableVideoPreview(false);
}

void TestVideoCall::start(VideoCall &call, MediaEncryption encryption, const QString &bobExtra,
                          const std::shared_ptr<CallListener> &bobListener,
                          const std::function<void(VideoCall &)> &beforeCall) {
	ring(call, encryption, bobExtra, beforeCall);
	if (QTest::currentTestFailed()) return;
	if (bobListener) call.incoming->addListener(bobListener);
	QCOMPARE(call.incoming->acceptWithParams(videoParams(call.bob)), 0);
	QTRY_COMPARE_WITH_TIMEOUT(call.outgoing->getState(), Call::State::StreamsRunning, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(call.incoming->getState(), Call::State::StreamsRunning, 5000);
}

void TestVideoCall::ring(VideoCall &call, MediaEncryption encryption, const QString &bobExtra,
                         const std::function<void(VideoCall &)> &beforeCall) {
	const QString base = folder();
	const QString error = call.proxy.start(base + "/kamailio");
	QVERIFY2(error.isEmpty(), qPrintable(error));
	QVERIFY(call.alice.start(base, "alice", call.proxy.peerSettings(kVideo)));
	QVERIFY(call.bob.start(base, "bob", call.proxy.peerSettings(kVideo + bobExtra)));
	for (Peer *peer : {&call.alice, &call.bob}) {
		auto account = call.proxy.registerPeer(*peer, "udp");
		QVERIFY(account);
		QTRY_COMPARE_WITH_TIMEOUT(account->getState(), RegistrationState::Ok, 10000);
		peer->core()->setMediaEncryption(encryption);
		peer->core()->setMediaEncryptionMandatory(encryption != MediaEncryption::None);
	}
	if (beforeCall) beforeCall(call);
	if (QTest::currentTestFailed()) return;
	call.outgoing = call.alice.core()->inviteAddressWithParams(Factory::get()->createAddress("sip:bob@127.0.0.1"),
	                                                           videoParams(call.alice));
	QVERIFY(call.outgoing);
	QTRY_VERIFY_WITH_TIMEOUT(!call.bob.events->created.empty(), 10000);
	call.incoming = call.bob.events->created.front();
	QTRY_COMPARE_WITH_TIMEOUT(call.incoming->getState(), Call::State::IncomingReceived, 5000);
}

void TestVideoCall::expectPictures(const Screen &screen, uint32_t count) {
	QTRY_VERIFY_WITH_TIMEOUT(screen.stamp(), 10000);
	const uint64_t shownBefore = screen.pictures();
	const uint32_t first = screen.stamp()->number;
	QTRY_VERIFY_WITH_TIMEOUT(screen.stamp() && screen.stamp()->number >= first + count, 20000);
	const uint32_t last = screen.stamp()->number;
	const uint64_t shown = screen.pictures() - shownBefore;
	// The count and the last picture are read a moment apart: one picture of slack.
	const double lost = 1.0 - double(shown + 1) / double(last - first);
	QVERIFY2(lost <= 0.01, qPrintable(QString("%1 of %2 pictures shown").arg(shown).arg(last - first)));
}

void TestVideoCall::videoFlowsBothWays_data() {
	QTest::addColumn<int>("encryption");
	QTest::newRow("plain") << int(MediaEncryption::None);
	QTest::newRow("srtp") << int(MediaEncryption::SRTP);
	QTest::newRow("dtls") << int(MediaEncryption::DTLS);
	// One ZRTP exchange a call: its video goes with SDES keys.
	QTest::newRow("zrtp") << int(MediaEncryption::ZRTP);
}

// Mandatory encryption on both sides: a video line that could not be protected would stay dark.
void TestVideoCall::videoFlowsBothWays() {
	QFETCH(int, encryption);
	const auto wanted = static_cast<MediaEncryption>(encryption);
	VideoCall call;
	start(call, wanted);
	if (QTest::currentTestFailed()) return;
	auto &outgoing = call.outgoing, &incoming = call.incoming;
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getCurrentParams()->getMediaEncryption(), wanted, 5000);
	QCOMPARE(outgoing->getCurrentParams()->getVideoDirection(), MediaDirection::SendRecv);
	QCOMPARE(incoming->getRemoteParams()->getVideoDirection(), MediaDirection::SendRecv);
	Screen atAlice(outgoing), atBob(incoming);
	expectPictures(atBob, 90);
	expectPictures(atAlice, 90);
	// The stamp tells how old the picture on screen is: shown, not judged (it depends on the machine's load).
	const auto stamp = atBob.stamp();
	QVERIFY(stamp);
	const auto nowMs = uint32_t(
	    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
	        .count());
	qInfo("picture on bob's screen captured %u ms ago", nowMs - stamp->captureMs);

	// Each side's figures: the codec, 320x240 both ways at the pattern's rate, RTP both ways.
	for (const auto &each : {outgoing, incoming}) {
		QTRY_VERIFY_WITH_TIMEOUT(each->getVideoStats() && each->getVideoStats()->getDownloadBandwidth() > 0, 5000);
		const auto stats = each->getVideoStats();
		QCOMPARE(stats->getType(), CallStats::Type::Video);
		QCOMPARE(each->getStats(1), stats);
		QVERIFY(stats->getUploadBandwidth() > 10);
		QVERIFY(stats->getDownloadBandwidth() > 10);
		const auto current = each->getCurrentParams();
		QVERIFY(current->getUsedVideoPayloadType());
		QCOMPARE(current->getUsedVideoPayloadType()->getMimeType(), std::string("VP8"));
		QCOMPARE(current->getUsedVideoPayloadType()->getClockRate(), 90000);
		QVERIFY(current->getSentVideoDefinition() && current->getReceivedVideoDefinition());
		QCOMPARE(current->getSentVideoDefinition()->getName(), std::string("qvga"));
		QCOMPARE(current->getReceivedVideoDefinition()->getName(), std::string("qvga"));
		QVERIFY(current->getSentFramerate() > 5 && current->getSentFramerate() < 40);
		QVERIFY(current->getReceivedFramerate() > 5 && current->getReceivedFramerate() < 40);
	}
	QCOMPARE(outgoing->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::Released, 5000);
}

// Packets bob sends are lost now and then: each loss costs alice a picture or a few, not
// the seconds until the next periodic key frame, since she asks for one.
void TestVideoCall::lossIsRepairedByKeyFrames() {
	VideoCall call;
	start(call, MediaEncryption::None, "[rtp]\ntest_drop_one_in=40\n");
	if (QTest::currentTestFailed()) return;
	Screen atAlice(call.outgoing);
	QTRY_VERIFY_WITH_TIMEOUT(atAlice.stamp(), 10000);
	const uint64_t shownBefore = atAlice.pictures();
	const uint32_t first = atAlice.stamp()->number;
	QTRY_VERIFY_WITH_TIMEOUT(atAlice.stamp() && atAlice.stamp()->number >= first + 150, 30000);
	const double shown = double(atAlice.pictures() - shownBefore) / double(atAlice.stamp()->number - first);
	QVERIFY2(shown < 0.99 && shown > 0.5, qPrintable(QString::number(shown)));
	// The losses show in the figures: alice counts them, and bob hears of them in her reports.
	QTRY_VERIFY_WITH_TIMEOUT(call.outgoing->getVideoStats()->getReceiverLossRate() > 0, 5000);
	QTRY_VERIFY_WITH_TIMEOUT(call.incoming->getVideoStats()->getSenderLossRate() > 0, 15000);
}

void TestVideoCall::holdStopsTheVideo() {
	VideoCall call;
	start(call);
	if (QTest::currentTestFailed()) return;
	auto &outgoing = call.outgoing, &incoming = call.incoming;
	Screen atBob(incoming);
	QTRY_VERIFY_WITH_TIMEOUT(atBob.pictures() >= 10, 10000);

	QCOMPARE(outgoing->pause(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Paused, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::PausedByRemote, 5000);
	// alice's own pattern goes by in her preview: half a second for what was on its way to
	// bob to arrive, then a second of which nothing reaches him.
	auto *windowId = call.alice.core()->createNativePreviewWindowId(nullptr);
	std::unique_ptr<internal::VideoRenderer> preview(static_cast<internal::VideoRenderer *>(windowId));
	call.alice.core()->setNativePreviewWindowId(windowId);
	call.alice.core()->enableVideoPreview(true);
	QTRY_VERIFY_WITH_TIMEOUT(preview->output()->presented() >= 15, 5000);
	const uint64_t held = atBob.pictures();
	QTRY_VERIFY_WITH_TIMEOUT(preview->output()->presented() >= 45, 5000);
	QCOMPARE(atBob.pictures(), held);

	// Resumed, the pictures come back, decoded from a key frame on, and bob is told of the first.
	auto firstPictures = std::make_shared<FirstPictures>();
	incoming->addListener(firstPictures);
	QCOMPARE(outgoing->resume(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 5000);
	QTRY_VERIFY_WITH_TIMEOUT(atBob.pictures() >= held + 30, 10000);
	QVERIFY(atBob.stamp());
	QTRY_VERIFY_WITH_TIMEOUT(firstPictures->told >= 1, 5000);
}

// A recorded video call holds the peer's pictures as VP8 beside the sound, both tracks as long;
// it starts on a key frame, and after a loss goes on from the key frame the loss brought.
void TestVideoCall::recordingKeepsThePeersPictures_data() {
	QTest::addColumn<int>("dropOneIn");
	QTest::newRow("clean") << 0;
	QTest::newRow("alice loses packets") << 40;
}

void TestVideoCall::recordingKeepsThePeersPictures() {
	QFETCH(int, dropOneIn);
	VideoCall call;
	ring(call, MediaEncryption::None, {}, [dropOneIn](VideoCall &call) {
		call.alice.core()->getConfig()->setInt("rtp", "test_drop_one_in", dropOneIn);
	});
	if (QTest::currentTestFailed()) return;
	const QString recording = folder() + "-recorded.mkv";
	auto answer = videoParams(call.bob);
	answer->setRecordFile(recording.toStdString());
	QCOMPARE(call.incoming->acceptWithParams(answer), 0);
	QTRY_COMPARE_WITH_TIMEOUT(call.incoming->getState(), Call::State::StreamsRunning, 5000);
	Screen atBob(call.incoming);
	QTRY_VERIFY_WITH_TIMEOUT(atBob.pictures() >= 5, 10000);
	call.incoming->startRecording();
	const uint64_t before = atBob.pictures();
	const auto sentRecording = audioSentOnceRecording(call.bob, call.incoming, recording);
	QVERIFY(sentRecording);
	QTRY_VERIFY_WITH_TIMEOUT(atBob.pictures() >= before + (dropOneIn ? 90 : 45), 20000);
	QTRY_VERIFY_WITH_TIMEOUT(call.incoming->getAudioStats()->getRtpPacketsSent() >= *sentRecording + 70, 5000);
	QCOMPARE(call.outgoing->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(call.incoming->getState(), Call::State::Released, 5000);

	const auto probed = mediaprobe::probe(recording);
	QCOMPARE(probed.format, QString("matroska,webm"));
	QCOMPARE(probed.audioCodec, QString("opus"));
	QCOMPARE(probed.videoCodec, QString("vp8"));
	QVERIFY2(probed.audioDurationMs >= 1400 && std::abs(probed.audioDurationMs - probed.videoDurationMs) <= 50,
	         qPrintable(QString("audio %1, video %2").arg(probed.audioDurationMs).arg(probed.videoDurationMs)));
	const auto packets = mediaprobe::videoPackets(recording);
	QVERIFY(packets.size() >= 30);
	QVERIFY(packets.front().key);
	if (dropOneIn) {
		const auto keys = std::count_if(packets.begin(), packets.end(), [](const auto &p) { return p.key; });
		QVERIFY2(keys >= 3, qPrintable(QString::number(keys)));
	}
	// Another reader decodes it all without a complaint.
	QCOMPARE(mediaprobe::decodeComplaints(recording), QByteArray());
	// The pictures are stored as they came: each once, on a rising time line.
	for (size_t i = 1; i < packets.size(); ++i)
		QVERIFY2(packets[i].ptsMs > packets[i - 1].ptsMs, qPrintable(QString::number(packets[i].ptsMs)));
	QSet<QString> contents;
	for (const auto &packet : packets) {
		QVERIFY2(!contents.contains(packet.md5), qPrintable(QString("again at %1 ms").arg(packet.ptsMs)));
		contents.insert(packet.md5);
	}
	// Pictures from its middle on are alice's numbered pattern, in order, not the black of the
	// track's start. Each still falls on its own picture of the file, later than the one before.
	const auto from = [&](int ms) {
		return size_t(std::find_if(packets.begin(), packets.end(), [ms](const auto &p) { return p.ptsMs >= ms; }) -
		              packets.begin());
	};
	const size_t first = from(1000), last = packets.size() - 1;
	QVERIFY2(first + 1 < last, qPrintable(QString("%1 of %2").arg(first).arg(packets.size())));
	const size_t middle = std::clamp(from(1300), first + 1, last - 1);
	uint32_t number = 0;
	for (const size_t index : {first, middle, last}) {
		const QString at = QString::number(packets[index].ptsMs / 1000.0, 'f', 3);
		const QString still = folder() + "-still.png";
		QProcess ffmpeg;
		ffmpeg.start("ffmpeg", {"-v", "error", "-ss", at, "-i", recording, "-frames:v", "1", "-y", still});
		QVERIFY(ffmpeg.waitForFinished(15000) && ffmpeg.exitCode() == 0);
		const auto stamp = TestPattern::read(QImage(still));
		QVERIFY2(stamp, qPrintable(at));
		QCOMPARE(stamp->pattern, uint16_t(1));
		QVERIFY2(stamp->number > number,
		         qPrintable(QString("%1 after %2 at %3 s").arg(stamp->number).arg(number).arg(at)));
		number = stamp->number;
	}
}

void TestVideoCall::cameraOffOffersReceiveOnly() {
	VideoCall call;
	start(call);
	if (QTest::currentTestFailed()) return;
	auto &outgoing = call.outgoing, &incoming = call.incoming;
	QCOMPARE(incoming->getRemoteParams()->getVideoDirection(), MediaDirection::SendRecv);

	// alice's camera goes off: her offer is recvonly, bob answers sendonly and sees no video of hers.
	QCOMPARE(outgoing->update(videoParams(call.alice, false)), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getRemoteParams()->getVideoDirection(), MediaDirection::RecvOnly, 5000);
	QCOMPARE(outgoing->getCurrentParams()->getVideoDirection(), MediaDirection::RecvOnly);
	QCOMPARE(incoming->getCurrentParams()->getVideoDirection(), MediaDirection::SendOnly);
	QCOMPARE(outgoing->getRemoteParams()->getVideoDirection(), MediaDirection::SendOnly);

	// bob's pictures still reach alice; of alice's, none reaches bob meanwhile.
	Screen atAlice(outgoing), atBob(incoming);
	QTRY_VERIFY_WITH_TIMEOUT(atAlice.pictures() >= 30, 10000);
	QCOMPARE(atBob.pictures(), uint64_t(0));
}

void TestVideoCall::unknownVideoCodecKeepsTheAudio() {
	const QString base = folder();
	Peer bob;
	QVERIFY(bob.start(base, "bob", kVideo));
	testpeers::Sipp sipp;
	// The scenario checks the answer: audio taken, video refused with port 0.
	QVERIFY(sipp.start("uac_unknown_video_codec.xml", "u1", base,
	                   {QString("127.0.0.1:%1").arg(bob.port), "-s", "bob", "-m", "1"}));
	QTRY_VERIFY_WITH_TIMEOUT(!bob.events->created.empty(), 10000);
	auto incoming = bob.events->created.front();
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::IncomingReceived, 5000);
	QCOMPARE(incoming->acceptWithParams(videoParams(bob)), 0);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::StreamsRunning, 5000);
	QVERIFY(!incoming->getCurrentParams()->videoEnabled());
	QCOMPARE(incoming->terminate(), 0);
	QTRY_VERIFY_WITH_TIMEOUT(sipp.process.state() == QProcess::NotRunning, 10000);
	QVERIFY2(sipp.process.exitCode() == 0, sipp.trace().constData());
}

// A quarter of alice's video packets lost on their way: her encoder aims lower at bob's next
// reports, and back up to her upload bandwidth once they stop; never above it.
void TestVideoCall::bitRateFollowsTheLoss() {
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice", kVideo + "[net]\nupload_bw=500\n"));
	QVERIFY(bob.start(base, "bob", kVideo));
	MediaRelay relay;
	bool dropping = false;
	int videoPackets = 0;
	relay.onVideo = [&](const QByteArray &datagram, Toward toward) {
		return toward != Toward::Callee || !dropping || isRtcp(datagram) || ++videoPackets % 4 != 0;
	};
	std::shared_ptr<Call> outgoing, incoming;
	ringThrough(relay, alice, bob, outgoing, incoming);
	if (QTest::currentTestFailed()) return;
	auto figures = std::make_shared<VideoFigures>();
	outgoing->addListener(figures);
	QCOMPARE(incoming->acceptWithParams(videoParams(bob)), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 5000);
	Screen atBob(incoming);
	QTRY_VERIFY_WITH_TIMEOUT(atBob.pictures() >= 10, 10000);
	const auto target = [&] {
		const auto stats = outgoing->getVideoStats();
		return stats ? stats->getEncoderTargetBandwidth() : 0.f;
	};
	QTRY_COMPARE_WITH_TIMEOUT(target(), 500.f, 5000);

	dropping = true;
	QTRY_VERIFY_WITH_TIMEOUT(target() < 450.f, 30000);
	QVERIFY(outgoing->getVideoStats()->getSenderLossRate() > 10);
	dropping = false;
	QTRY_COMPARE_WITH_TIMEOUT(target(), 500.f, 60000);
	QCOMPARE(figures->highestTarget, 500.f);
	// The pictures went on throughout.
	QTRY_VERIFY_WITH_TIMEOUT(atBob.stamp(), 5000);
	QCOMPARE(outgoing->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::Released, 5000);
}

// A sender on the loopback floods bob's audio and video ports with RTCP, valid compound packets
// about his streams or made-up sources and packets that do not parse, as fast as it can. The call
// goes on, its pictures flow both ways, its figures stay figures, and what the flood leaves behind
// does not grow with it: a second, longer flood costs no more memory than a bound.
void TestVideoCall::rtcpFloodLeavesTheCallSane() {
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice", kVideo + "[net]\nupload_bw=500\n"));
	QVERIFY(bob.start(base, "bob", kVideo + "[net]\nupload_bw=500\n"));
	MediaRelay relay;
	uint32_t bobVideo = 0, bobAudio = 0;
	relay.onVideo = [&](const QByteArray &datagram, Toward toward) {
		if (toward == Toward::Caller && !isRtcp(datagram)) bobVideo = ssrcOf(datagram);
		return true;
	};
	relay.onMedia = [&](const QByteArray &datagram, Toward toward) {
		if (toward == Toward::Caller && !isRtcp(datagram) && !mediarelay::zrtpType(datagram).size())
			bobAudio = ssrcOf(datagram);
		return true;
	};
	std::shared_ptr<Call> outgoing, incoming;
	ringThrough(relay, alice, bob, outgoing, incoming);
	if (QTest::currentTestFailed()) return;
	QCOMPARE(incoming->acceptWithParams(videoParams(bob)), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::StreamsRunning, 5000);
	Screen atAlice(outgoing), atBob(incoming);
	expectPictures(atAlice, 30);
	QTRY_VERIFY_WITH_TIMEOUT(bobVideo && bobAudio, 5000);
	const quint16 ports[] = {relay.mediaPort(Toward::Callee, true), relay.mediaPort(Toward::Callee, false)};
	QVERIFY(ports[0] && ports[1]);
	const size_t aliceStates = alice.events->states.size(), bobStates = bob.events->states.size();

	QUdpSocket sender;
	QVERIFY(sender.bind(QHostAddress::LocalHost, 0));
	rtcpflood::RtcpFlood toVideo(bobVideo, 1), toAudio(bobAudio, 2);
	uint64_t sent = 0;
	// Each port and the RTCP port above it, in bursts between which the cores and the relay run.
	const auto flood = [&](int datagrams) {
		for (int i = 0; i < datagrams; ++i) {
			const bool video = i % 2 == 0;
			const auto datagram = (video ? toVideo : toAudio).next();
			const quint16 port = quint16(ports[video ? 0 : 1] + (i / 2) % 2);
			sent += sender.writeDatagram(datagram, QHostAddress::LocalHost, port) >= 0;
			if (i % 400 == 399) QCoreApplication::processEvents();
		}
	};
	// Pictures lost while the flood fills the sockets are no fault: that more come is what counts.
	const auto picturesGoOn = [](const Screen &screen, uint32_t count) {
		QTRY_VERIFY_WITH_TIMEOUT(screen.stamp(), 30000);
		const uint32_t first = screen.stamp()->number;
		QTRY_VERIFY_WITH_TIMEOUT(screen.stamp() && screen.stamp()->number >= first + count, 30000);
	};
	// The first flood finds what is made once (larger key frames, the allocator's pools).
	flood(10000);
	picturesGoOn(atBob, 30);
	if (QTest::currentTestFailed()) return;
	const double before = heapMiB();
	flood(40000);
	// Once the flood is over, the call's pictures go on both ways: what was sent is handled.
	picturesGoOn(atBob, 60);
	picturesGoOn(atAlice, 60);
	if (QTest::currentTestFailed()) return;
	const double grown = heapMiB() - before;
	qInfo("%llu datagrams of RTCP sent; the heap grew by %.1f MiB", static_cast<unsigned long long>(sent), grown);
	QVERIFY(sent > 25000);
	// A hundred bytes kept per datagram would be 4 MiB.
	QVERIFY2(grown < 4, qPrintable(QString("%1 MiB more").arg(grown)));

	QCOMPARE(outgoing->getState(), Call::State::StreamsRunning);
	QCOMPARE(incoming->getState(), Call::State::StreamsRunning);
	QCOMPARE(alice.events->states.size(), aliceStates);
	QCOMPARE(bob.events->states.size(), bobStates);
	for (const auto &call : {outgoing, incoming}) {
		QString why;
		for (const auto &stats : {call->getAudioStats(), call->getVideoStats()})
			QVERIFY2(sane(stats, why), qPrintable(why));
		// RTCP is not counted as RTP received, nor as what was sent.
		const auto video = call->getVideoStats();
		QVERIFY(video->getDownloadBandwidth() < 5000);
		QVERIFY(video->getEncoderTargetBandwidth() > 0 && video->getEncoderTargetBandwidth() <= 500);
	}
	// The flood's reports of heavy losses on bob's video are no one's he sends to: his rate holds.
	QVERIFY2(incoming->getVideoStats()->getEncoderTargetBandwidth() >= 250,
	         qPrintable(QString::number(incoming->getVideoStats()->getEncoderTargetBandwidth())));
	QCOMPARE(outgoing->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::Released, 5000);
}

// alice picks her second camera mid-call: bob sees its pictures on the same stream, no re-INVITE.
void TestVideoCall::cameraSwitchKeepsTheStream() {
	VideoCall call;
	start(call, MediaEncryption::None);
	if (QTest::currentTestFailed()) return;
	call.alice.core()->getConfig()->setBool("video", "test_second_pattern", true);
	Screen atBob(call.incoming);
	QTRY_VERIFY_WITH_TIMEOUT(atBob.stamp() && atBob.stamp()->pattern == 1, 10000);
	const size_t aliceStates = call.alice.events->states.size();
	const size_t bobStates = call.bob.events->states.size();
	QTRY_VERIFY_WITH_TIMEOUT(call.incoming->getVideoStats(), 5000);
	const auto packetsBefore = call.incoming->getVideoStats()->getRtpPacketsReceived();

	QCOMPARE(call.alice.core()->setVideoDevice("TestPattern: Test pattern 2"), 0);
	QTRY_VERIFY_WITH_TIMEOUT(atBob.stamp() && atBob.stamp()->pattern == 2, 10000);
	// Its numbers start again, and they flow on without loss.
	expectPictures(atBob, 30);
	QCOMPARE(atBob.stamp()->pattern, uint16_t(2));
	QCOMPARE(call.alice.events->states.size(), aliceStates);
	QCOMPARE(call.bob.events->states.size(), bobStates);
	QCOMPARE(call.outgoing->getState(), Call::State::StreamsRunning);
	QVERIFY(call.incoming->getVideoStats()->getRtpPacketsReceived() > packetsBefore);
}

// A camera that cannot be opened: the call is told, and goes on with its sound and the peer's pictures.
void TestVideoCall::cameraThatCannotOpenIsReported() {
	VideoCall call;
	auto figures = std::make_shared<VideoFigures>();
	start(call, MediaEncryption::None, "test_missing_camera=1\ndevice=Camera: Test missing camera\n", figures);
	if (QTest::currentTestFailed()) return;
	QCOMPARE(call.bob.core()->getVideoDevice(), std::string("Camera: Test missing camera"));
	QTRY_VERIFY_WITH_TIMEOUT(!figures->camerasNotWorking.empty(), 5000);
	QCOMPARE(figures->camerasNotWorking.front(), std::string("Camera: Test missing camera"));
	Screen atBob(call.incoming);
	expectPictures(atBob, 30);
	QCOMPARE(call.incoming->getState(), Call::State::StreamsRunning);
	const auto packets = call.incoming->getAudioStats()->getRtpPacketsReceived();
	QTRY_VERIFY_WITH_TIMEOUT(call.incoming->getAudioStats()->getRtpPacketsReceived() > packets + 25, 5000);
}

void TestVideoCall::answerKeepsTheAcceptedDirections_data() {
	QTest::addColumn<int>("audio");
	QTest::addColumn<int>("aliceState");
	QTest::newRow("listening only") << int(MediaDirection::RecvOnly) << int(Call::State::StreamsRunning);
	// Not listening to alice is holding her.
	QTest::newRow("speaking only") << int(MediaDirection::SendOnly) << int(Call::State::PausedByRemote);
}

// bob answers with the audio direction of his choice, and with video by his core's policy
// (taken, receiving only); his answer says so.
void TestVideoCall::answerKeepsTheAcceptedDirections() {
	QFETCH(int, audio);
	QFETCH(int, aliceState);
	VideoCall call;
	ring(call, MediaEncryption::None, "automatically_accept=1\nautomatically_accept_direction=2\n");
	if (QTest::currentTestFailed()) return;
	auto params = call.incoming->getParams()->clone();
	QVERIFY(params->videoEnabled());
	QCOMPARE(params->getVideoDirection(), MediaDirection::RecvOnly);
	params->setAudioDirection(static_cast<MediaDirection>(audio));
	QCOMPARE(call.incoming->acceptWithParams(params), 0);
	QTRY_COMPARE_WITH_TIMEOUT(int(call.outgoing->getState()), aliceState, 5000);
	QCOMPARE(int(call.outgoing->getRemoteParams()->getAudioDirection()), audio);
	if (static_cast<MediaDirection>(audio) != MediaDirection::RecvOnly) return;
	// alice's pictures reach bob, who sends none.
	QCOMPARE(call.outgoing->getRemoteParams()->getVideoDirection(), MediaDirection::RecvOnly);
	QCOMPARE(call.outgoing->getCurrentParams()->getVideoDirection(), MediaDirection::SendOnly);
	Screen atBob(call.incoming);
	expectPictures(atBob, 30);
}

// Without parameters, bob's answer follows the same policy.
void TestVideoCall::acceptWithoutParamsTakesVideoByPolicy() {
	VideoCall call;
	ring(call, MediaEncryption::None, "automatically_accept=1\n");
	if (QTest::currentTestFailed()) return;
	QCOMPARE(call.incoming->accept(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(call.outgoing->getState(), Call::State::StreamsRunning, 5000);
	QCOMPARE(call.outgoing->getRemoteParams()->getVideoDirection(), MediaDirection::SendRecv);
	Screen atAlice(call.outgoing), atBob(call.incoming);
	expectPictures(atAlice, 30);
	expectPictures(atBob, 30);
}

void TestVideoCall::h264RunsOnceInstalled_data() {
	QTest::addColumn<bool>("atAlice");
	QTest::addColumn<bool>("atBob");
	QTest::addColumn<bool>("aliceTurnsItOff");
	QTest::addColumn<QString>("codec");
	QTest::newRow("installed on both sides") << true << true << false << "H264";
	QTest::newRow("installed nowhere") << false << false << false << "VP8";
	QTest::newRow("installed on the callee only") << false << true << false << "VP8";
	QTest::newRow("turned off by the caller") << true << true << true << "VP8";
}

void TestVideoCall::h264RunsOnceInstalled() {
	QFETCH(bool, atAlice);
	QFETCH(bool, atBob);
	QFETCH(bool, aliceTurnsItOff);
	QFETCH(QString, codec);
	auto agreed = std::make_shared<AgreedCodecs>();
	LoggingService::get()->addListener(agreed);
	const auto listed = [](const Peer &peer) {
		QStringList names;
		for (const auto &payload : peer.core()->getVideoPayloadTypes())
			names << QString::fromStdString(payload->getMimeType());
		return names;
	};
	VideoCall call;
	start(call, MediaEncryption::None, {}, nullptr, [&](VideoCall &c) {
		// A library lying in the folder, not loaded, is not taken up.
		c.alice.core()->reloadFwPlugins("");
		QCOMPARE(listed(c.alice), QStringList{"VP8"});
		if (atAlice) installH264(c.alice);
		if (atBob) installH264(c.bob);
		QCOMPARE(listed(c.alice), atAlice ? QStringList({"H264", "VP8"}) : QStringList{"VP8"});
		QCOMPARE(listed(c.bob), atBob ? QStringList({"H264", "VP8"}) : QStringList{"VP8"});
		for (const auto &payload : c.alice.core()->getVideoPayloadTypes())
			if (payload->getMimeType() == "H264") payload->enable(!aliceTurnsItOff);
		agreed->clear();
	});
	if (QTest::currentTestFailed()) return;
	// Each side settles it (bob on alice's offer, alice on his answer), at times more than once.
	QTRY_VERIFY_WITH_TIMEOUT(agreed->codecs().size() >= 2, 5000);
	LoggingService::get()->removeListener(agreed);
	for (const QString &agreedCodec : agreed->codecs())
		QCOMPARE(agreedCodec, codec);
	Screen atAliceScreen(call.outgoing), atBobScreen(call.incoming);
	expectPictures(atBobScreen, 30);
	expectPictures(atAliceScreen, 30);
	QCOMPARE(call.outgoing->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(call.incoming->getState(), Call::State::Released, 5000);
}

void TestVideoCall::h264OfAnotherModeIsNoMatch() {
	const QString base = folder();
	Peer bob;
	QVERIFY(bob.start(base, "bob", kVideo));
	installH264(bob);
	if (QTest::currentTestFailed()) return;
	testpeers::Sipp sipp;
	// The scenario checks the answer.
	QVERIFY(
	    sipp.start("uac_h264_modes.xml", "u1", base, {QString("127.0.0.1:%1").arg(bob.port), "-s", "bob", "-m", "1"}));
	QTRY_VERIFY_WITH_TIMEOUT(!bob.events->created.empty(), 10000);
	auto incoming = bob.events->created.front();
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::IncomingReceived, 5000);
	QCOMPARE(incoming->acceptWithParams(videoParams(bob)), 0);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::StreamsRunning, 5000);
	QVERIFY(incoming->getCurrentParams()->videoEnabled());
	QCOMPARE(incoming->terminate(), 0);
	QTRY_VERIFY_WITH_TIMEOUT(sipp.process.state() == QProcess::NotRunning, 10000);
	QVERIFY2(sipp.process.exitCode() == 0, sipp.trace().constData());
}

QTEST_GUILESS_MAIN(TestVideoCall)
#include "tst_vantrope_videocall.moc"
