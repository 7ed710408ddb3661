#include <QTest>
#include <QtEndian>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include "CallFixtures.h"
#include "VideoTiles.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/CallStats.h"
#include "vantrope/Conference.h"
#include "vantrope/Participant.h"
#include "vantrope/ParticipantDevice.h"
#include "vantrope/media/ConferenceVideo.h"
#include "vantrope/media/SpeakerSelection.h"
#include "vantrope/media/TelephoneEventSender.h"
#include "vantrope/media/TestPattern.h"
#include "vantrope/video/VideoRenderer.h"

using namespace vantrope;
using namespace callfixtures;

namespace {
const std::string kAllDigits = "0123456789*#ABCD";

// What one call heard of DTMF.
struct DtmfHeard : CallListener {
	std::string digits;
	void onDtmfReceived(const std::shared_ptr<Call> &, int dtmf) override { digits += static_cast<char>(dtmf); }
};

// Only this codec is offered by the peer's calls.
void useOnly(Peer &peer, const std::string &codec) {
	for (const auto &payload : peer.core()->getAudioPayloadTypes())
		payload->enable(payload->getMimeType() == codec);
}

// A callee that answers at once.
struct AutoAnswer : CoreListener {
	void onCallStateChanged(const std::shared_ptr<Core> &, const std::shared_ptr<Call> &call, Call::State state,
	                        const std::string &) override {
		if (state == Call::State::IncomingReceived) call->accept();
	}
};

struct StatsCount : CallListener {
	int reports = 0;
	void onStatsUpdated(const std::shared_ptr<Call> &, const std::shared_ptr<const CallStats> &) override { ++reports; }
};

// What a conference told its listeners.
struct ConferenceEvents : ConferenceListener {
	int added = 0;
	int removed = 0;
	int devicesAdded = 0;
	int devicesRemoved = 0;
	std::vector<Conference::State> states;
	std::vector<bool> muted;
	void onParticipantAdded(const Conf &, const std::shared_ptr<Participant> &) override { ++added; }
	void onParticipantRemoved(const Conf &, const std::shared_ptr<const Participant> &) override { ++removed; }
	void onParticipantDeviceAdded(const Conf &, const std::shared_ptr<ParticipantDevice> &) override { ++devicesAdded; }
	void onParticipantDeviceRemoved(const Conf &, const Device &) override { ++devicesRemoved; }
	void onStateChanged(const Conf &, Conference::State state) override { states.push_back(state); }
	void onParticipantDeviceIsMuted(const Conf &, const Device &, bool isMuted) override { muted.push_back(isMuted); }
};

// RTP packets written as a capture file, for sipp to play.
struct RtpPacket {
	int payloadType;
	bool marker;
	quint16 sequence;
	quint32 timestamp;
	QByteArray payload;
};

bool writePcap(const QString &path, const std::vector<RtpPacket> &packets) {
	QFile file(path);
	if (!file.open(QIODevice::WriteOnly)) return false;
	QDataStream out(&file);
	out.setByteOrder(QDataStream::LittleEndian);
	out << quint32(0xa1b2c3d4) << quint16(2) << quint16(4) << qint32(0) << quint32(0) << quint32(65535) << quint32(1);
	quint32 micros = 0;
	for (const auto &packet : packets) {
		QByteArray rtp(12, 0);
		rtp[0] = char(0x80);
		rtp[1] = char((packet.marker ? 0x80 : 0) | packet.payloadType);
		qToBigEndian<quint16>(packet.sequence, rtp.data() + 2);
		qToBigEndian<quint32>(packet.timestamp, rtp.data() + 4);
		qToBigEndian<quint32>(0x1234abcd, rtp.data() + 8);
		rtp += packet.payload;
		QByteArray frame(14 + 20 + 8, 0);
		frame[12] = 0x08; // IPv4
		frame[14] = 0x45;
		qToBigEndian<quint16>(quint16(20 + 8 + rtp.size()), frame.data() + 16);
		frame[22] = 64;
		frame[23] = 17; // UDP
		const char loopback[4] = {127, 0, 0, 1};
		frame.replace(26, 4, loopback, 4);
		frame.replace(30, 4, loopback, 4);
		qToBigEndian<quint16>(6000, frame.data() + 34);
		qToBigEndian<quint16>(6000, frame.data() + 36);
		qToBigEndian<quint16>(quint16(8 + rtp.size()), frame.data() + 38);
		frame += rtp;
		micros += 20000;
		out << quint32(micros / 1000000) << quint32(micros % 1000000) << quint32(frame.size()) << quint32(frame.size());
		file.write(frame);
	}
	return true;
}

// The payload of a telephone-event: code, end bit, duration.
QByteArray telephoneEvent(int code, bool end, int duration) {
	QByteArray payload(4, 0);
	payload[0] = char(code);
	payload[1] = char((end ? 0x80 : 0) | 10);
	qToBigEndian<quint16>(quint16(duration), payload.data() + 2);
	return payload;
}
} // namespace

// DTMF, call statistics, local conferences and the echo canceller and noise suppressor, between our
// cores and sipp on the loopback interface.
class TestCallMedia : public QObject {
	Q_OBJECT

private slots:
	void initTestCase() {
		QVERIFY(mDir.isValid());
		for (const int frequency : {500, 800, 1200, 1700})
			QVERIFY(writeToneWav(tone(frequency), 8000, frequency, 6000));
		// A second of steady noise, and a tone sounding half of each second.
		std::vector<qint16> beeps(8000);
		for (size_t i = 0; i < 4000; ++i)
			beeps[i] = qint16(std::lround(8000 * std::sin(2 * M_PI * 1000 * double(i) / 8000)));
		QVERIFY(writeWav(mDir.path() + "/noise.wav", 8000, whiteNoise(8000, 4096)));
		QVERIFY(writeWav(mDir.path() + "/beeps.wav", 8000, beeps));
		QVERIFY(writeToneWav(mDir.path() + "/hum.wav", 8000, 1200, 500));
	}
	void telephoneEventsFollowThePacketRules();
	void dtmfTravelsBothWaysInRtp_data();
	void dtmfTravelsBothWaysInRtp();
	void dtmfTravelsBothWaysInInfo();
	void impossibleEventsAndGarbageInfoAreIgnored();
	void statisticsMatchTheArrangedLoss_data();
	void statisticsMatchTheArrangedLoss();
	void localConferenceMixesEachForTheOthers();
	void localUserStepsOutAndMutes();
	void speakerTakesTheFloorAfterTheHoldTime_data();
	void speakerTakesTheFloorAfterTheHoldTime();
	void conferenceVideoGoesToEachFromTheSpeakers();
	void localConferencePassesOnTheSpeakersVideo();
	void conferenceOnAServerCallsTheFactory();
	void aStallLeavesNoLastingDelay();
	void echoCancellerTakesThePeersSoundOutOfARunningCall_data();
	void echoCancellerTakesThePeersSoundOutOfARunningCall();
	void echoCancellerServesTheLocalUserOfAConference();
	void noiseSuppressorCutsSteadyNoiseAndKeepsATone_data();
	void noiseSuppressorCutsSteadyNoiseAndKeepsATone();

private:
	QString folder() { return mDir.path() + "/run" + QString::number(++mRun); }
	QString tone(int frequency) const { return mDir.path() + QString("/tone%1.wav").arg(frequency); }
	// A core that sends a tone of `frequency` and writes what it plays into `name`.wav of its folder.
	bool startSinging(Peer &peer, const QString &base, const QString &name, int frequency) {
		return peer.start(base, name,
		                  QString("[sound]\nnull_capture_wav=%1\nnull_playback_wav=%2/%3/heard.wav\n")
		                      .arg(tone(frequency), base, name));
	}
	// Bob answers the call sipp places with `scenario`; what he hears of DTMF on it. Null when no call came.
	static std::shared_ptr<DtmfHeard> answerSipp(Peer &bob, testpeers::Sipp &sipp, const QString &scenario,
	                                             const QString &base, std::shared_ptr<Call> *incoming);
	// Both calls running: the caller's and the callee's.
	static std::pair<std::shared_ptr<Call>, std::shared_ptr<Call>>
	connect(Peer &caller, Peer &callee, const std::shared_ptr<CallParams> &params = {},
	        const std::shared_ptr<CallParams> &calleeParams = {});

	QTemporaryDir mDir;
	int mRun = 0;
};

std::pair<std::shared_ptr<Call>, std::shared_ptr<Call>>
TestCallMedia::connect(Peer &caller, Peer &callee, const std::shared_ptr<CallParams> &params,
                       const std::shared_ptr<CallParams> &calleeParams) {
	const size_t before = callee.events->created.size();
	auto outgoing = caller.call(callee, params);
	if (!outgoing || !QTest::qWaitFor([&] { return callee.events->created.size() > before; }, 5000)) return {};
	auto incoming = callee.events->created.back();
	if (incoming->acceptWithParams(calleeParams) != 0) return {};
	const bool running = QTest::qWaitFor(
	    [&] {
		    return outgoing->getState() == Call::State::StreamsRunning &&
		           incoming->getState() == Call::State::StreamsRunning;
	    },
	    5000);
	return running ? std::make_pair(outgoing, incoming) : std::pair<std::shared_ptr<Call>, std::shared_ptr<Call>>();
}

std::shared_ptr<DtmfHeard> TestCallMedia::answerSipp(Peer &bob, testpeers::Sipp &sipp, const QString &scenario,
                                                     const QString &base, std::shared_ptr<Call> *incoming) {
	if (!bob.start(base, "bob") ||
	    !sipp.start(scenario, "u1", base, {QString("127.0.0.1:%1").arg(bob.port), "-s", "bob", "-m", "1"}) ||
	    !QTest::qWaitFor([&] { return !bob.events->created.empty(); }, 5000))
		return nullptr;
	*incoming = bob.events->created.front();
	auto heard = std::make_shared<DtmfHeard>();
	(*incoming)->addListener(heard);
	return (*incoming)->accept() == 0 ? heard : nullptr;
}

void TestCallMedia::telephoneEventsFollowThePacketRules() {
	// Two digits at 8 kHz, 20 ms frames: what goes out frame after frame.
	media::TelephoneEventSender sender;
	sender.queue('5');
	sender.queue('#');
	sender.queue('x'); // no DTMF: never sent
	std::vector<std::optional<media::TelephoneEventPacket>> frames;
	for (uint32_t frame = 0; frame < 30; ++frame)
		frames.push_back(sender.next(1000 + frame * 160, 160, 8000));
	QVERIFY(sender.idle());

	const auto check = [&](size_t from, int code, uint32_t start) {
		// The tone: a first packet with the marker, then updates, every one on the first timestamp.
		for (size_t i = 0; i < 5; ++i) {
			const auto &packet = frames[from + i];
			QVERIFY(packet);
			QCOMPARE(packet->timestamp, start);
			QCOMPARE(packet->marker, i == 0);
			QCOMPARE(int(packet->payload[0]), code);
			QCOMPARE(qFromBigEndian<quint16>(packet->payload.data() + 2), quint16(160 * (i + 1)));
			QCOMPARE(bool(packet->payload[1] & 0x80), i == 4);
		}
		// Three end packets in all, the same duration; then audio for the pause.
		QCOMPARE(frames[from + 5]->payload, frames[from + 4]->payload);
		QCOMPARE(frames[from + 6]->payload, frames[from + 4]->payload);
		QVERIFY(!frames[from + 5]->marker && !frames[from + 6]->marker);
		QVERIFY(!frames[from + 7] && !frames[from + 8]);
	};
	check(0, 5, 1000);
	check(9, 11, 1000 + 9 * 160);
	for (size_t i = 18; i < frames.size(); ++i)
		QVERIFY(!frames[i]);
}

void TestCallMedia::dtmfTravelsBothWaysInRtp_data() {
	QTest::addColumn<QString>("codec");
	QTest::newRow("telephone-event/8000 with pcmu") << "PCMU";
	QTest::newRow("telephone-event/48000 with opus") << "opus";
}

void TestCallMedia::dtmfTravelsBothWaysInRtp() {
	QFETCH(QString, codec);
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice"));
	QVERIFY(bob.start(base, "bob"));
	useOnly(alice, codec.toStdString());
	auto notYet = alice.call(bob);
	QCOMPARE(notYet->sendDtmf('1'), -1); // nothing to send on before the answer
	notYet->terminate();
	QTRY_COMPARE_WITH_TIMEOUT(notYet->getState(), Call::State::Released, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), size_t(1), 5000);
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.front()->getState(), Call::State::Released, 5000);

	auto [outgoing, incoming] = connect(alice, bob);
	QVERIFY(outgoing && incoming);
	QCOMPARE(QString::fromStdString(outgoing->getCurrentParams()->getUsedAudioPayloadType()->getMimeType()), codec);
	auto heardByBob = std::make_shared<DtmfHeard>();
	auto heardByAlice = std::make_shared<DtmfHeard>();
	incoming->addListener(heardByBob);
	outgoing->addListener(heardByAlice);

	// A string with anything but a DTMF character sends nothing at all.
	for (const std::string refused : {"E", "12x", " ", ""})
		QCOMPARE(outgoing->sendDtmfs(refused), -1);
	QCOMPARE(outgoing->sendDtmf('e'), -1);
	QCOMPARE(outgoing->sendDtmfs(kAllDigits), 0);
	QTRY_COMPARE_WITH_TIMEOUT(heardByBob->digits, kAllDigits, 10000);
	const std::string reversed(kAllDigits.rbegin(), kAllDigits.rend());
	for (const char digit : reversed)
		QCOMPARE(incoming->sendDtmf(digit), 0);
	QTRY_COMPARE_WITH_TIMEOUT(heardByAlice->digits, reversed, 10000);
	QCOMPARE(bob.events->dtmf, kAllDigits);
	QCOMPARE(heardByBob->digits, kAllDigits);
	QCOMPARE(outgoing->getState(), Call::State::StreamsRunning);

	// Held and resumed, the stream restarts on the new descriptions: digits still arrive, both ways.
	QCOMPARE(outgoing->pause(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Paused, 5000);
	QCOMPARE(outgoing->resume(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::StreamsRunning, 5000);
	QCOMPARE(outgoing->sendDtmfs("#9"), 0);
	QCOMPARE(incoming->sendDtmfs("*1"), 0);
	QTRY_COMPARE_WITH_TIMEOUT(heardByBob->digits, kAllDigits + "#9", 10000);
	QTRY_COMPARE_WITH_TIMEOUT(heardByAlice->digits, reversed + "*1", 10000);
}

void TestCallMedia::dtmfTravelsBothWaysInInfo() {
	Peer bob;
	testpeers::Sipp sipp;
	std::shared_ptr<Call> incoming;
	// sipp takes no telephone-event: it sends the digits in INFOs and checks ours, in order.
	const auto heard = answerSipp(bob, sipp, "uac_dtmf_info.xml", folder(), &incoming);
	QVERIFY(heard);
	QTRY_COMPARE_WITH_TIMEOUT(heard->digits, kAllDigits, 10000);
	QCOMPARE(incoming->sendDtmfs(kAllDigits), 0);
	// Sixteen INFOs each way in sipp's log, then the hang-up.
	QTRY_COMPARE_WITH_TIMEOUT(sipp.received("INFO sip:"), 32, 10000);
	QCOMPARE(incoming->terminate(), 0);
	QTRY_VERIFY_WITH_TIMEOUT(sipp.process.state() == QProcess::NotRunning, 10000);
	QCOMPARE(sipp.process.exitCode(), 0);
}

void TestCallMedia::impossibleEventsAndGarbageInfoAreIgnored() {
	const QString base = folder();
	// Telephone-events on payload type 101 after a little audio: five that cannot be,
	// then "7" with its repeats and a late one, and "9" whose packets come out of order.
	std::vector<RtpPacket> packets;
	quint16 sequence = 100;
	for (int i = 0; i < 5; ++i)
		packets.push_back({0, i == 0, sequence++, quint32(160 * i), QByteArray(160, char(0xff))});
	packets.push_back({101, true, sequence++, 1000, telephoneEvent(200, true, 800)});
	packets.push_back({101, true, sequence++, 2000, telephoneEvent(17, true, 800)});
	packets.push_back({101, true, sequence++, 3000, telephoneEvent(16, true, 800)}); // a flash, no digit
	packets.push_back({101, true, sequence++, 4000, telephoneEvent(3, true, 0)});    // an end that never lasted
	packets.push_back({101, true, sequence++, 5000, telephoneEvent(4, false, 160).left(2)});
	packets.push_back({101, true, sequence++, 6000, telephoneEvent(7, false, 160)});
	packets.push_back({101, false, sequence++, 6000, telephoneEvent(7, false, 320)});
	for (int i = 0; i < 3; ++i)
		packets.push_back({101, false, sequence++, 6000, telephoneEvent(7, true, 800)});
	// "9": sent as start, update, three ends; the ends arrive first.
	const quint16 nine = sequence;
	sequence += 5;
	packets.push_back({101, false, quint16(nine + 2), 7000, telephoneEvent(9, true, 800)});
	packets.push_back({101, true, nine, 7000, telephoneEvent(9, false, 160)});
	packets.push_back({101, false, quint16(nine + 1), 7000, telephoneEvent(9, false, 320)});
	packets.push_back({101, false, quint16(nine + 3), 7000, telephoneEvent(9, true, 800)});
	packets.push_back({101, false, quint16(nine + 4), 7000, telephoneEvent(9, true, 800)});
	packets.push_back({101, false, quint16(nine - 1), 6000, telephoneEvent(7, true, 800)}); // very late
	QVERIFY(QDir().mkpath(base));
	QVERIFY(writePcap(base + "/dtmf_events.pcap", packets));

	Peer bob;
	testpeers::Sipp sipp;
	std::shared_ptr<Call> incoming;
	// The scenario checks that each unreadable INFO is refused (400 or 415) and the last one taken.
	const auto heard = answerSipp(bob, sipp, "uac_dtmf_bad.xml", base, &incoming);
	QVERIFY(heard);
	// The INFO's "#" comes after everything else sipp sends.
	QTRY_COMPARE_WITH_TIMEOUT(heard->digits, std::string("79#"), 10000);
	QCOMPARE(incoming->getState(), Call::State::StreamsRunning);
	QCOMPARE(incoming->terminate(), 0);
	QTRY_VERIFY_WITH_TIMEOUT(sipp.process.state() == QProcess::NotRunning, 10000);
	QCOMPARE(sipp.process.exitCode(), 0);
}

void TestCallMedia::statisticsMatchTheArrangedLoss_data() {
	QTest::addColumn<int>("encryption");
	// The suite in force: the SDES one from the start, the others once their exchange gives the keys.
	QTest::addColumn<QString>("suite");
	QTest::newRow("rtp") << int(MediaEncryption::None) << "";
	QTest::newRow("srtp") << int(MediaEncryption::SRTP) << "AES_CM_128_HMAC_SHA1_80";
	QTest::newRow("dtls") << int(MediaEncryption::DTLS) << "AES_CM_128_HMAC_SHA1_80";
	QTest::newRow("zrtp") << int(MediaEncryption::ZRTP) << "AES_CM_128_HMAC_SHA1_80";
}

void TestCallMedia::statisticsMatchTheArrangedLoss() {
	QFETCH(int, encryption);
	QFETCH(QString, suite);
	const QString base = folder();
	Peer alice, bob;
	// Each side loses some of what it sends on the way: alice one packet in 10, bob one in 20.
	QVERIFY(alice.start(base, "alice", "[rtp]\ntest_drop_one_in=10\n"));
	QVERIFY(bob.start(base, "bob", "[rtp]\ntest_drop_one_in=20\n"));
	useOnly(alice, "PCMU");
	auto params = alice.core()->createCallParams(nullptr);
	params->setMediaEncryption(static_cast<MediaEncryption>(encryption));
	auto [outgoing, incoming] = connect(alice, bob, params);
	QVERIFY(outgoing && incoming);
	auto reports = std::make_shared<StatsCount>();
	outgoing->addListener(reports);

	// Each side's loss as the other reports it comes with the first RTCP reports.
	QTRY_VERIFY_WITH_TIMEOUT(outgoing->getAudioStats()->getSenderLossRate() > 0, 20000);
	QTRY_VERIFY_WITH_TIMEOUT(incoming->getAudioStats()->getSenderLossRate() > 0, 20000);
	// The round trip once a report answers one of ours (the first may come before it). On the
	// loopback it is a few units of 15 us, so one side's reading may truly round to nothing.
	QTRY_VERIFY_WITH_TIMEOUT(outgoing->getAudioStats()->getRoundTripDelay() > 0 ||
	                             incoming->getAudioStats()->getRoundTripDelay() > 0,
	                         30000);
	const int seen = reports->reports;
	QTRY_VERIFY_WITH_TIMEOUT(reports->reports >= seen + 2, 5000); // and they keep coming
	const auto a = outgoing->getAudioStats();
	const auto b = incoming->getAudioStats();
	QCOMPARE(a->getType(), CallStats::Type::Audio);
	// Loss: the peer's report on ours, and our own count of theirs.
	QVERIFY2(std::abs(a->getSenderLossRate() - 10) < 3, qPrintable(QString::number(a->getSenderLossRate())));
	QVERIFY2(std::abs(b->getSenderLossRate() - 5) < 3, qPrintable(QString::number(b->getSenderLossRate())));
	QVERIFY2(std::abs(b->getReceiverLossRate() - 10) < 1.5, qPrintable(QString::number(b->getReceiverLossRate())));
	QVERIFY2(std::abs(a->getReceiverLossRate() - 5) < 1.5, qPrintable(QString::number(a->getReceiverLossRate())));
	// The rates and the jitter are taken over the last moments: on a loaded machine a stall of the
	// sender or the receiver shows in them for a while. They match the arranged call once a report
	// covers a steady stretch, which a wrong reckoning never does.
	// PCMU: 50 packets a second of 12 + 160 bytes, 68.8 kbit/s sent; what arrives is that less the loss.
	const auto timedFigures = [&] {
		const auto nowA = outgoing->getAudioStats(), nowB = incoming->getAudioStats();
		return QString("up %1 / %2, down %3 / %4, jitter %5 %6 / %7 %8, buffer %9 / %10, round trip %11 / %12")
		    .arg(nowA->getUploadBandwidth())
		    .arg(nowB->getUploadBandwidth())
		    .arg(nowA->getDownloadBandwidth())
		    .arg(nowB->getDownloadBandwidth())
		    .arg(nowA->getReceiverInterarrivalJitter())
		    .arg(nowA->getSenderInterarrivalJitter())
		    .arg(nowB->getReceiverInterarrivalJitter())
		    .arg(nowB->getSenderInterarrivalJitter())
		    .arg(nowA->getJitterBufferSizeMs())
		    .arg(nowB->getJitterBufferSizeMs())
		    .arg(nowA->getRoundTripDelay())
		    .arg(nowB->getRoundTripDelay());
	};
	const auto timedFiguresMatch = [&] {
		const auto nowA = outgoing->getAudioStats(), nowB = incoming->getAudioStats();
		if (std::abs(nowA->getUploadBandwidth() - 68.8) >= 8 || std::abs(nowB->getUploadBandwidth() - 68.8) >= 8 ||
		    std::abs(nowB->getDownloadBandwidth() - 61.9) >= 8 || std::abs(nowA->getDownloadBandwidth() - 65.4) >= 8)
			return false;
		for (const auto &stats : {nowA, nowB}) {
			// The loopback adds next to no jitter and no delay.
			if (stats->getReceiverInterarrivalJitter() < 0 || stats->getReceiverInterarrivalJitter() >= 20 ||
			    stats->getSenderInterarrivalJitter() < 0 || stats->getSenderInterarrivalJitter() >= 20 ||
			    stats->getJitterBufferSizeMs() < 0 || stats->getJitterBufferSizeMs() > 220 ||
			    stats->getRoundTripDelay() >= 0.2)
				return false;
		}
		return true;
	};
	QTRY_VERIFY2_WITH_TIMEOUT(timedFiguresMatch(), qPrintable(timedFigures()), 20000);
	for (const auto &stats : {a, b}) {
		QCOMPARE(stats->getIpFamilyOfRemote(), CallStats::AddressFamily::Inet);
		QCOMPARE(QString::fromStdString(stats->getSrtpSuite()), suite);
		// ZRTP's authentication tag and the suite's are one choice.
		if (encryption == int(MediaEncryption::ZRTP))
			QCOMPARE(QString::fromStdString(stats->getZrtpAuthTagAlgo()).right(2), suite.right(2));
	}
	const auto codec = outgoing->getCurrentParams()->getUsedAudioPayloadType();
	QCOMPARE(codec->getMimeType(), std::string("PCMU"));
	QCOMPARE(codec->getClockRate(), 8000);
}

void TestCallMedia::localConferenceMixesEachForTheOthers() {
	const QString base = folder();
	// The host and three callees, each singing its own note; all on PCMU.
	Peer host, b, c, d;
	QVERIFY(startSinging(host, base, "host", 500));
	QVERIFY(startSinging(b, base, "b", 800));
	QVERIFY(startSinging(c, base, "c", 1200));
	QVERIFY(startSinging(d, base, "d", 1700));
	useOnly(host, "PCMU");
	auto [toB, fromHostB] = connect(host, b);
	auto [toC, fromHostC] = connect(host, c);
	auto [toD, fromHostD] = connect(host, d);
	QVERIFY(toB && toC && toD);

	auto params = host.core()->createConferenceParams(nullptr);
	params->setSubject("Local group call");
	params->enableChat(true);
	auto conference = host.core()->createConferenceWithParams(params);
	QVERIFY(conference);
	auto events = std::make_shared<ConferenceEvents>();
	conference->addListener(events);
	QCOMPARE(conference->getState(), Conference::State::Created);
	QCOMPARE(conference->getSubject(), std::string("Local group call"));
	QVERIFY(conference->getMe() && conference->getMe()->isAdmin());
	QVERIFY(conference->isIn());
	QVERIFY(!conference->getCurrentParams()->chatEnabled()); // no chat room without a server
	QCOMPARE(host.core()->getConferences().size(), size_t(1));
	// A call of another core cannot join.
	QCOMPARE(conference->addParticipant(fromHostB), -1);
	QCOMPARE(conference->addParticipants({toB, toC, toD}), 0);
	QCOMPARE(conference->addParticipants({toB, toC, toD}), 0); // those already in stay
	QCOMPARE(conference->getParticipantCount(), 3);
	QCOMPARE(conference->getParticipantDeviceList().size(), size_t(4)); // with the host's own
	QCOMPARE(toC->getConference(), conference);
	QTRY_COMPARE_WITH_TIMEOUT(events->added, 3, 5000);

	// Each callee hears the host and the two others, never itself; the host hears the three.
	QTRY_COMPARE_WITH_TIMEOUT(Wav::read(host.folder + "/heard.wav").rate, 48000, 5000); // the mixer's speaker
	std::vector<std::pair<Peer *, double>> marks;
	for (Peer *peer : {&host, &b, &c, &d})
		marks.push_back({peer, heardSeconds(*peer)});
	for (const auto &[peer, mark] : marks)
		QVERIFY(hearFor(*peer, mark, 2));
	const HeardTones atHost(host, marks[0].second + 1), atB(b, marks[1].second + 1), atC(c, marks[2].second + 1),
	    atD(d, marks[3].second + 1);
	QVERIFY2(atHost.has(800) && atHost.has(1200) && atHost.has(1700) && atHost.lacks(500), atHost.levels());
	QVERIFY2(atB.has(500) && atB.has(1200) && atB.has(1700) && atB.lacks(800), atB.levels());
	QVERIFY2(atC.has(500) && atC.has(800) && atC.has(1700) && atC.lacks(1200), atC.levels());
	QVERIFY2(atD.has(500) && atD.has(800) && atD.has(1200) && atD.lacks(1700), atD.levels());

	// D hangs up: the others go on without it.
	QCOMPARE(fromHostD->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(toD->getState(), Call::State::Released, 5000);
	QCOMPARE(conference->getParticipantCount(), 2);
	QVERIFY(!toD->getConference());
	QTRY_COMPARE_WITH_TIMEOUT(events->removed, 1, 5000);
	QCOMPARE(conference->getState(), Conference::State::Created);
	const double cMark = heardSeconds(c);
	QVERIFY(hearFor(c, cMark, 2));
	const HeardTones laterAtC(c, cMark + 1);
	QVERIFY2(laterAtC.has(500) && laterAtC.has(800) && laterAtC.lacks(1700) && laterAtC.lacks(1200), laterAtC.levels());

	// The host removes C: its call ends, and with one call left the conference ends too.
	const auto participants = conference->getParticipantList();
	const auto participantC = std::find_if(participants.begin(), participants.end(), [&](const auto &participant) {
		return participant->getAddress()->weakEqual(toC->getRemoteAddress());
	});
	QVERIFY(participantC != participants.end());
	QCOMPARE(conference->removeParticipant(*participantC), 0);
	QTRY_COMPARE_WITH_TIMEOUT(fromHostC->getState(), Call::State::Released, 5000);
	QCOMPARE(conference->getState(), Conference::State::Terminated);
	QTRY_VERIFY_WITH_TIMEOUT(!events->states.empty() && events->states.back() == Conference::State::Terminated, 5000);
	QVERIFY(host.core()->getConferences().empty());
	QVERIFY(!toB->getConference());
	QCOMPARE(conference->addParticipant(toB), -1);

	// B's call goes on as an ordinary one: the host's own devices play B again, and B hears the host.
	// Leaving the conference renewed its session: it runs again once the peer answered.
	QTRY_COMPARE_WITH_TIMEOUT(toB->getState(), Call::State::StreamsRunning, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(Wav::read(host.folder + "/heard.wav").rate, 8000, 5000); // the call's own playback
	const double bMark = heardSeconds(b);
	QVERIFY(hearFor(host, 0, 2));
	QVERIFY(hearFor(b, bMark, 2));
	const HeardTones hostAfter(host, 1), bAfter(b, bMark + 1);
	QVERIFY2(hostAfter.has(800) && hostAfter.lacks(1200) && hostAfter.lacks(1700), hostAfter.levels());
	QVERIFY2(bAfter.has(500) && bAfter.lacks(1200), bAfter.levels());
}

void TestCallMedia::localUserStepsOutAndMutes() {
	const QString base = folder();
	Peer host, b, c;
	QVERIFY(startSinging(host, base, "host", 500));
	QVERIFY(startSinging(b, base, "b", 800));
	QVERIFY(startSinging(c, base, "c", 1200));
	useOnly(host, "PCMU");
	for (Peer *callee : {&b, &c})
		callee->core()->addListener(std::make_shared<AutoAnswer>());

	// A group call as the application places one: the conference calls its participants.
	auto conference = host.core()->createConferenceWithParams(host.core()->createConferenceParams(nullptr));
	QVERIFY(conference);
	auto events = std::make_shared<ConferenceEvents>();
	conference->addListener(events);
	QCOMPARE(conference->inviteParticipants({Factory::get()->createAddress(b.uri().toStdString()),
	                                         Factory::get()->createAddress(c.uri().toStdString())},
	                                        nullptr),
	         0);
	QCOMPARE(conference->getParticipantCount(), 2);
	const auto calls = conference->getCalls();
	for (const auto &call : calls)
		QTRY_COMPARE_WITH_TIMEOUT(call->getState(), Call::State::StreamsRunning, 5000);

	// Three stretches of what B hears: the host steps out, comes back muted, then unmuted.
	const auto stretch = [&](const std::function<void()> &change) {
		change();
		const double mark = heardSeconds(b);
		return hearFor(b, mark, 2) ? HeardTones(b, mark + 1) : HeardTones(b, 1e9);
	};
	const HeardTones together = stretch([] {});
	QVERIFY(together.has(500) && together.has(1200));
	const HeardTones hostOut = stretch([&] { QCOMPARE(conference->leave(), 0); });
	QVERIFY(!conference->isIn());
	QCOMPARE(conference->getParticipantDeviceList().size(), size_t(2));
	QVERIFY(hostOut.has(1200) && hostOut.lacks(500));
	const HeardTones hostMuted = stretch([&] {
		QCOMPARE(conference->enter(), 0);
		conference->setMicrophoneMuted(true);
	});
	QVERIFY(conference->getMicrophoneMuted());
	QVERIFY(hostMuted.has(1200) && hostMuted.lacks(500));
	const HeardTones hostBack = stretch([&] { conference->setMicrophoneMuted(false); });
	QVERIFY(hostBack.has(500) && hostBack.has(1200));
	QTRY_COMPARE_WITH_TIMEOUT(events->muted, std::vector<bool>({true, false}), 5000);
	QCOMPARE(events->devicesRemoved, 1); // the host's, when it stepped out
	QVERIFY(conference->getMe()->getDevices().front()->isInConference());

	// Ending the conference hangs up every call.
	QCOMPARE(conference->terminate(), 0);
	for (const auto &call : calls)
		QTRY_COMPARE_WITH_TIMEOUT(call->getState(), Call::State::Released, 5000);
	QCOMPARE(conference->getState(), Conference::State::Terminated);
}

void TestCallMedia::speakerTakesTheFloorAfterTheHoldTime_data() {
	// Levels of members 1 and 2 every 100 ms, as "level level" pairs one a tick; the
	// active speaker expected after each tick, and who speaks after the last. Members are
	// keyed 1 and 2 unless `incoming`: then -1 and -2, the ids a hosting core's first calls get.
	QTest::addColumn<QStringList>("ticks");
	QTest::addColumn<QList<int>>("active");
	QTest::addColumn<QList<int>>("speakingAtEnd");
	QTest::addColumn<bool>("incoming");
	constexpr int none = media::SpeakerSelection::kNone;
	const auto repeat = [](const QString &tick, int count) {
		QStringList ticks;
		for (int i = 0; i < count; ++i)
			ticks << tick;
		return ticks;
	};
	const auto same = [](int member, int count) { return QList<int>(count, member); };
	// The first voice takes the empty floor at once; silence keeps it there.
	QTest::newRow("first voice at once") << (repeat("0 0", 2) + repeat("2000 0", 2) + repeat("0 0", 10))
	                                     << (same(none, 2) + same(1, 12)) << QList<int>{} << false;
	// A pause shorter than a breath is still speech.
	QTest::newRow("short pause") << (repeat("2000 0", 2) + repeat("0 0", 3) + repeat("2000 0", 1)) << same(1, 6)
	                             << QList<int>{1} << false;
	// The other one takes over once the speaker is quiet and it has spoken for the hold time.
	QTest::newRow("after the hold time") << (repeat("2000 0", 3) + repeat("0 2000", 17)) << (same(1, 18) + same(2, 2))
	                                     << QList<int>{2} << false;
	// Both talking: the one who holds the floor keeps it.
	QTest::newRow("talking over") << (repeat("2000 0", 2) + repeat("2000 2000", 30)) << same(1, 32) << QList<int>{1, 2}
	                              << false;
	// A short answer while the speaker is quiet does not take the floor.
	QTest::newRow("short answer") << (repeat("2000 0", 2) + repeat("0 2000", 5) + repeat("0 0", 12)) << same(1, 19)
	                              << QList<int>{} << false;
	// The ids of a hosting core's first incoming calls are members like any other.
	QTest::newRow("incoming calls") << (repeat("2000 0", 3) + repeat("0 2000", 17)) << (same(1, 18) + same(2, 2))
	                                << QList<int>{2} << true;
}

void TestCallMedia::speakerTakesTheFloorAfterTheHoldTime() {
	QFETCH(QStringList, ticks);
	QFETCH(QList<int>, active);
	QFETCH(QList<int>, speakingAtEnd);
	QFETCH(bool, incoming);
	const auto key = [incoming](int member) { return incoming ? -member : member; };
	const auto keys = [&](const QList<int> &members) {
		QList<int> result;
		for (const int member : members)
			result << key(member);
		std::sort(result.begin(), result.end());
		return result;
	};
	media::SpeakerSelection selection;
	for (int i = 0; i < ticks.size(); ++i) {
		const auto levels = ticks[i].split(' ');
		selection.update({{key(1), levels[0].toInt()}, {key(2), levels[1].toInt()}}, 1000 + uint64_t(i) * 100);
		const int expected = active[i] == media::SpeakerSelection::kNone ? active[i] : key(active[i]);
		QVERIFY2(selection.active() == expected, qPrintable(QString("tick %1: %2").arg(i).arg(selection.active())));
	}
	QCOMPARE(QList<int>(selection.speaking().begin(), selection.speaking().end()), keys(speakingAtEnd));
	// A member that left gives up the floor; the previous speaker, when it was that one, is forgotten.
	const int held = selection.active();
	selection.update({{held == key(1) ? key(2) : key(1), 0}}, 100000);
	QCOMPARE(selection.active(), media::SpeakerSelection::kNone);
	QVERIFY(selection.previous() != held);
}

namespace {
// A picture that tells where it came from by its width.
media::VideoPicture pictureOf(int source) {
	media::VideoPicture picture;
	picture.width = source;
	picture.height = 1;
	return picture;
}

struct Camera : media::VideoCapture {
	media::VideoPicture capture() override { return pictureOf(99); }
};
} // namespace

void TestCallMedia::conferenceVideoGoesToEachFromTheSpeakers() {
	constexpr int none = media::SpeakerSelection::kNone, host = media::SpeakerSelection::kLocalUser;
	auto video = std::make_shared<media::ConferenceVideo>();
	std::map<int, std::unique_ptr<media::VideoCapture>> captures;
	for (const int member : {1, 2, 3})
		captures[member] = video->join(member);
	const auto sent = [&] {
		QList<int> widths;
		for (const auto &[member, capture] : captures)
			widths << capture->capture().width;
		return widths;
	};
	// Nothing to send before any picture came; then, with nobody speaking, another member's.
	QCOMPARE(sent(), QList<int>({0, 0, 0}));
	video->present(2, pictureOf(2));
	QCOMPARE(sent(), QList<int>({2, 0, 2}));
	for (const int member : {1, 3})
		video->present(member, pictureOf(member));
	video->present(4, pictureOf(4)); // not a member: ignored
	// The host's camera before anyone spoke and when the host speaks; the speaker gets the previous one's.
	video->setCamera(std::make_unique<Camera>());
	QCOMPARE(sent(), QList<int>({99, 99, 99}));
	video->setSpeakers(2, none);
	QCOMPARE(sent(), QList<int>({2, 99, 2}));
	video->setSpeakers(3, 2);
	QCOMPARE(sent(), QList<int>({3, 3, 2}));
	video->setSpeakers(host, 3);
	QCOMPARE(sent(), QList<int>({99, 99, 99}));
	video->setSpeakers(1, host);
	QCOMPARE(sent(), QList<int>({99, 1, 1}));
	// Without the host's camera, a member whose wanted picture is missing gets another's.
	video->setCamera(nullptr);
	QCOMPARE(sent(), QList<int>({2, 1, 1}));
	// A member that left is sent nothing; once the conference is gone, nobody is.
	video->remove(3);
	QCOMPARE(sent(), QList<int>({2, 1, 0}));
	video.reset();
	QCOMPARE(sent(), QList<int>({0, 0, 0}));
}

namespace {
// Who speaks and who has the floor, as a conference told it.
struct SpeakerEvents : ConferenceListener {
	// In order: a device that starts or stops speaking, or takes the floor ("floor").
	std::vector<std::pair<std::shared_ptr<const ParticipantDevice>, QString>> told;
	void onParticipantDeviceIsSpeakingChanged(const Conf &, const Device &device, bool isSpeaking) override {
		told.push_back({device, isSpeaking ? "speaks" : "quiet"});
	}
	void onActiveSpeakerParticipantDevice(const Conf &, const Device &device) override {
		told.push_back({device, "floor"});
	}
	// Where the event first appears; -1 when it did not come.
	int indexOf(const std::shared_ptr<ParticipantDevice> &device, const QString &what) const {
		for (size_t i = 0; i < told.size(); ++i)
			if (told[i].first == device && told[i].second == what) return int(i);
		return -1;
	}
};

struct DeviceSpeaking : ParticipantDeviceListener {
	std::vector<bool> changes;
	void onIsSpeakingChanged(const Device &, bool isSpeaking) override { changes.push_back(isSpeaking); }
};
} // namespace

// The host and two callees, all with video: the host draws each one's pictures on its
// device and sends each callee the video of whoever speaks. The host's calls show the speaker,
// as a conference server's call would; until anyone spoke, each its own peer.
void TestCallMedia::localConferencePassesOnTheSpeakersVideo() {
	const QString base = folder();
	Peer host, b, c;
	QVERIFY(host.start(base, "host", videoOf(1))); // silent
	QVERIFY(b.start(base, "b", videoOf(2) + QString("[sound]\nnull_capture_wav=%1\n").arg(tone(800))));
	QVERIFY(c.start(base, "c", videoOf(3) + QString("[sound]\nnull_capture_wav=%1\n").arg(tone(1200))));
	useOnly(host, "PCMU");
	// Nobody speaks at first.
	auto [toB, atB] = connect(host, b, withVideo(host), withVideo(b, false));
	auto [toC, atC] = connect(host, c, withVideo(host), withVideo(c, false));
	QVERIFY(toB && toC);

	auto conference = host.core()->createConferenceWithParams(host.core()->createConferenceParams(nullptr));
	QVERIFY(conference);
	auto events = std::make_shared<SpeakerEvents>();
	conference->addListener(events);
	QCOMPARE(conference->addParticipants({toB, toC}), 0);
	std::shared_ptr<ParticipantDevice> deviceB, deviceC;
	for (const auto &device : conference->getParticipantDeviceList()) {
		if (device->getAddress()->weakEqual(toB->getRemoteAddress())) deviceB = device;
		if (device->getAddress()->weakEqual(toC->getRemoteAddress())) deviceC = device;
	}
	QVERIFY(deviceB && deviceC);
	QVERIFY(deviceB->getStreamAvailability(StreamType::Video));
	QCOMPARE(deviceB->getStreamCapability(StreamType::Video), MediaDirection::SendRecv);
	// The host films too: its own device says so.
	const auto mine = conference->getMe()->getDevices();
	QVERIFY(!mine.empty());
	QTRY_VERIFY_WITH_TIMEOUT(mine.front()->getStreamAvailability(StreamType::Video), 10000);
	QCOMPARE(mine.front()->getStreamCapability(StreamType::Video), MediaDirection::SendRecv);
	auto speakingB = std::make_shared<DeviceSpeaking>();
	deviceB->addListener(speakingB);

	// The host's tiles show each participant's own pictures; before anyone speaks, both see the host.
	const Tile tileB(deviceB), tileC(deviceC);
	QTRY_COMPARE_WITH_TIMEOUT(tileB.showing(), 2, 10000);
	QTRY_COMPARE_WITH_TIMEOUT(tileC.showing(), 3, 10000);
	const Tile screenB(atB), screenC(atC);
	QTRY_COMPARE_WITH_TIMEOUT(screenB.showing(), 1, 10000);
	QTRY_COMPARE_WITH_TIMEOUT(screenC.showing(), 1, 10000);
	const Tile callB(toB), callC(toC);
	QTRY_COMPARE_WITH_TIMEOUT(callB.showing(), 2, 10000);
	QTRY_COMPARE_WITH_TIMEOUT(callC.showing(), 3, 10000);
	QVERIFY(!conference->getActiveSpeakerParticipantDevice());

	// B speaks and takes the empty floor at once: C sees B, B (no speaker before it) the host.
	atB->setMicrophoneMuted(false);
	QTRY_VERIFY_WITH_TIMEOUT(events->indexOf(deviceB, "floor") >= 0, 10000);
	QCOMPARE(conference->getActiveSpeakerParticipantDevice(), deviceB);
	QVERIFY(deviceB->getIsSpeaking() && !deviceC->getIsSpeaking());
	QCOMPARE(speakingB->changes, std::vector<bool>{true});
	QTRY_COMPARE_WITH_TIMEOUT(screenC.showing(), 2, 10000);
	QCOMPARE(screenB.showing(), 1);
	QTRY_COMPARE_WITH_TIMEOUT(callC.showing(), 2, 10000);
	QCOMPARE(callB.showing(), 2);

	// B falls quiet and C speaks: C takes the floor only after speaking for the hold time.
	// Then B sees C, and C the speaker before it, B.
	atB->setMicrophoneMuted(true);
	atC->setMicrophoneMuted(false);
	QTRY_VERIFY_WITH_TIMEOUT(events->indexOf(deviceC, "floor") >= 0, 10000);
	QCOMPARE(conference->getActiveSpeakerParticipantDevice(), deviceC);
	const int cSpeaks = events->indexOf(deviceC, "speaks");
	QVERIFY(cSpeaks >= 0 && cSpeaks < events->indexOf(deviceC, "floor"));
	QVERIFY(events->indexOf(deviceB, "quiet") >= 0);
	QCOMPARE(speakingB->changes, std::vector<bool>({true, false}));
	QTRY_COMPARE_WITH_TIMEOUT(screenB.showing(), 3, 10000);
	QTRY_COMPARE_WITH_TIMEOUT(screenC.showing(), 2, 10000);
	QTRY_COMPARE_WITH_TIMEOUT(callB.showing(), 3, 10000);
	QTRY_COMPARE_WITH_TIMEOUT(callC.showing(), 3, 10000);
	QTRY_COMPARE(tileB.showing(), 2);
	// The host never spoke: its own device was never told.
	QCOMPARE(events->indexOf(conference->getMe()->getDevices().front(), "speaks"), -1);

	// Out of the conference, B's call sends the host's camera again.
	QCOMPARE(conference->removeParticipant(toC), 0);
	QCOMPARE(conference->getState(), Conference::State::Terminated);
	QTRY_COMPARE_WITH_TIMEOUT(screenB.showing(), 1, 10000);
	QTRY_COMPARE_WITH_TIMEOUT(callB.showing(), 2, 10000);
	QCOMPARE(toB->terminate(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(atB->getState(), Call::State::Released, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(atC->getState(), Call::State::Released, 5000);
}

// With a factory, the conference is the server's: one call to the factory names everyone (the
// factory here, a core of ours, takes the multipart offer as a call), and the conference ends with it.
void TestCallMedia::conferenceOnAServerCallsTheFactory() {
	const QString base = folder();
	Peer host, factory;
	QVERIFY(host.start(base, "host"));
	QVERIFY(factory.start(base, "factory"));
	auto accountParams = host.core()->createAccountParams();
	accountParams->setIdentityAddress(Factory::get()->createAddress("sip:host@127.0.0.1"));
	accountParams->setAudioVideoConferenceFactoryAddress(Factory::get()->createAddress(factory.uri().toStdString()));
	auto params = host.core()->createConferenceParams(nullptr);
	params->setAccount(host.core()->createAccount(accountParams));
	const auto conference = host.core()->createConferenceWithParams(params);
	QVERIFY(conference);
	QCOMPARE(host.core()->getConferences().size(), size_t(1));
	QVERIFY(!conference->getCall());

	QCOMPARE(conference->inviteParticipants({Factory::get()->createAddress("sip:bob@127.0.0.1"),
	                                         Factory::get()->createAddress("sip:carol@127.0.0.1")},
	                                        nullptr),
	         0);
	const auto call = conference->getCall();
	QVERIFY(call);
	QVERIFY(call->getToAddress()->weakEqual(Factory::get()->createAddress(factory.uri().toStdString())));
	QCOMPARE(conference->getParticipantCount(), 0);
	// One conference, one factory call.
	QCOMPARE(conference->inviteParticipants({Factory::get()->createAddress("sip:dave@127.0.0.1")}, nullptr), -1);
	QCOMPARE(host.core()->getCalls().size(), size_t(1));

	QVERIFY(QTest::qWaitFor([&] { return factory.events->saw(Call::State::IncomingReceived); }, 5000));
	QCOMPARE(factory.events->created.back()->decline(Reason::Declined), 0);
	QTRY_COMPARE_WITH_TIMEOUT(call->getState(), Call::State::Released, 5000);
	QCOMPARE(conference->getState(), Conference::State::Terminated);
	QVERIFY(host.core()->getConferences().empty());
}

// A stall of a mixing core's network thread brings the sound that came meanwhile in at once: the
// mix, which is the jitter buffer of the calls it takes, gives its readers the latest of it, and
// what waits for them afterwards is no more than the loopback's jitter needs.
void TestCallMedia::aStallLeavesNoLastingDelay() {
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice"));
	QVERIFY(bob.start(base, "bob"));
	auto [outgoing, incoming] = connect(bob, alice);
	QVERIFY(outgoing && incoming);
	std::swap(outgoing, incoming); // bob's own call is the one watched
	auto conference = bob.core()->createConferenceWithParams(bob.core()->createConferenceParams(nullptr));
	QVERIFY(conference);
	QCOMPARE(conference->addParticipant(incoming), 0);
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::StreamsRunning, 5000);
	// Twice in a row, so that a pile would outlive more than one refresh of the statistics.
	std::atomic<int> stalls{0};
	const auto stall = [&stalls](internal::SipServices &) {
		std::this_thread::sleep_for(std::chrono::milliseconds(600));
		++stalls;
	};
	bob.core()->runInNetwork(stall);
	QVERIFY(QTest::qWaitFor([&] { return stalls == 1; }, 5000));
	bob.core()->runInNetwork(stall);
	QVERIFY(
	    QTest::qWaitFor([&] { return stalls == 2 && incoming->getAudioStats()->getJitterBufferSizeMs() < 50; }, 10000));
}

namespace {
// A speaker heard by the microphone, half as loud and 60 ms late.
const QString kEchoPath = "test_echo_gain=0.5\ntest_echo_delay_ms=60\n";

// The level of what was heard, the note of `note` Hz taken out: the peer's own noise come back.
double echoLevel(const HeardTones &heard, int note) {
	const double level = heard.level();
	const double amplitude = heard.amplitude(note);
	return std::sqrt(std::max(0.0, level * level - amplitude * amplitude / 2));
}

// What `listener` heard in the two seconds before `change`, and from two seconds after it (time for
// the processing to learn) over two more; empty when the sound stopped coming.
std::optional<std::pair<HeardTones, HeardTones>> aroundChange(const Peer &listener,
                                                              const std::function<void()> &change) {
	const double before = heardSeconds(listener);
	if (!hearFor(listener, before, 3)) return std::nullopt;
	const HeardTones off(listener, before + 1);
	change();
	const double mark = heardSeconds(listener);
	if (!hearFor(listener, mark, 4)) return std::nullopt;
	return std::make_pair(off, HeardTones(listener, mark + 2));
}

// The echo at least 12 dB down once the canceller is on, and the near end's quiet note within 3 dB.
QByteArray cancelled(const HeardTones &off, const HeardTones &on, int note) {
	const double echoDb = 20 * std::log10(std::max(echoLevel(on, note), 1e-6) / echoLevel(off, note));
	const double noteDb = 20 * std::log10(std::max(on.amplitude(note), 1e-6) / off.amplitude(note));
	if (echoLevel(off, note) > 0.01 && echoDb < -12 && noteDb > -3) return {};
	return QString("echo %1 then %2 (%3 dB), note %4 then %5")
	    .arg(echoLevel(off, note))
	    .arg(echoLevel(on, note))
	    .arg(echoDb)
	    .arg(off.amplitude(note))
	    .arg(on.amplitude(note))
	    .toUtf8();
}
} // namespace

void TestCallMedia::echoCancellerTakesThePeersSoundOutOfARunningCall_data() {
	QTest::addColumn<QString>("codec");
	QTest::newRow("PCMU, 8 kHz") << "PCMU";
	QTest::newRow("Opus, 48 kHz") << "opus";
}

// Alice's speaker is heard by her microphone while she hums a quiet note: Bob hears his own noise
// back until she switches the echo canceller on during the call, and her note all along.
void TestCallMedia::echoCancellerTakesThePeersSoundOutOfARunningCall() {
	QFETCH(QString, codec);
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(
	    base, "alice",
	    QString("[sound]\nnull_capture_wav=%1\nechocancellation=0\n%2").arg(mDir.path() + "/hum.wav", kEchoPath)));
	QVERIFY(bob.start(base, "bob",
	                  QString("[sound]\nnull_capture_wav=%1/noise.wav\nnull_playback_wav=%2/bob/heard.wav\n")
	                      .arg(mDir.path(), base)));
	useOnly(alice, codec.toStdString());
	QVERIFY(connect(alice, bob).first);

	const auto heard = aroundChange(bob, [&] { alice.core()->enableEchoCancellation(true); });
	QVERIFY(heard);
	const QByteArray failure = cancelled(heard->first, heard->second, 1200);
	QVERIFY2(failure.isEmpty(), failure);
}

// The host's speaker plays the mix of B and C, and her microphone hears it: B hears his own noise
// back through the mix until she switches the echo canceller on, and her note all along.
void TestCallMedia::echoCancellerServesTheLocalUserOfAConference() {
	const QString base = folder();
	Peer host, b, c;
	QVERIFY(host.start(base, "host",
	                   QString("[sound]\nnull_capture_wav=%1/hum.wav\nnull_playback_wav=%2/host/heard.wav\n"
	                           "echocancellation=0\n%3")
	                       .arg(mDir.path(), base, kEchoPath)));
	QVERIFY(b.start(
	    base, "b",
	    QString("[sound]\nnull_capture_wav=%1/noise.wav\nnull_playback_wav=%2/b/heard.wav\n").arg(mDir.path(), base)));
	QVERIFY(c.start(base, "c"));
	useOnly(host, "PCMU");
	auto [toB, fromHostB] = connect(host, b);
	auto [toC, fromHostC] = connect(host, c);
	QVERIFY(toB && toC);
	auto conference = host.core()->createConferenceWithParams(host.core()->createConferenceParams(nullptr));
	QVERIFY(conference);
	QCOMPARE(conference->addParticipants({toB, toC}), 0);
	QTRY_COMPARE_WITH_TIMEOUT(Wav::read(host.folder + "/heard.wav").rate, 48000, 5000); // the mixer's speaker

	const auto heard = aroundChange(b, [&] { host.core()->enableEchoCancellation(true); });
	QVERIFY(heard);
	const QByteArray failure = cancelled(heard->first, heard->second, 1200);
	QVERIFY2(failure.isEmpty(), failure);
}

void TestCallMedia::noiseSuppressorCutsSteadyNoiseAndKeepsATone_data() {
	QTest::addColumn<QString>("sound");
	QTest::addColumn<bool>("kept");
	QTest::newRow("steady noise") << "noise" << false;
	QTest::newRow("a tone that comes and goes") << "beeps" << true;
}

// Alice's microphone hears the sound; she switches the noise suppressor on during the call.
void TestCallMedia::noiseSuppressorCutsSteadyNoiseAndKeepsATone() {
	QFETCH(QString, sound);
	QFETCH(bool, kept);
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice",
	                    QString("[sound]\nnull_capture_wav=%1/%2.wav\nnoisesuppression=0\n").arg(mDir.path(), sound)));
	QVERIFY(bob.start(base, "bob", QString("[sound]\nnull_playback_wav=%1/bob/heard.wav\n").arg(base)));
	QVERIFY(connect(alice, bob).first);

	const auto heard = aroundChange(bob, [&] { alice.core()->enableNoiseSuppression(true); });
	QVERIFY(heard);
	const double before = heard->first.level(), after = heard->second.level();
	const double changeDb = 20 * std::log10(std::max(after, 1e-6) / before);
	QVERIFY2(before > 0.02, qPrintable(QString::number(before)));
	QVERIFY2(kept ? changeDb > -3 : changeDb < -8, qPrintable(QString("%1 dB").arg(changeDb)));
}

QTEST_GUILESS_MAIN(TestCallMedia)
#include "tst_vantrope_callmedia.moc"
