#include <QRect>
#include <QTest>
#include <algorithm>
#include <random>

#include "VideoTestPackets.h"
#include "VideoTestPictures.h"
#include "vantrope/media/VideoCodec.h"
#include "vantrope/media/Vp8Decoder.h"
#include "vantrope/media/Vp8Encoder.h"
#include "vantrope/media/Vp8PayloadDescriptor.h"
#include "vantrope/media/Vp8Reassembler.h"

using namespace vantrope::media;
using Result = VideoDecoder::Result;

namespace {
using videotest::bytes;
using videotest::deliver;
using videotest::onePacket;
using videotest::Sent;
using videotest::SentList;

std::unique_ptr<VideoEncoder> vp8Encoder(const VideoEncoderSettings &settings) {
	return createVideoEncoder(*findVideoCodec("vp8"), settings);
}

struct Sender : videotest::PacketSender {
	explicit Sender(size_t maxPayloadBytes = 1200) : PacketSender(vp8Encoder({640, 480, 30, 600, maxPayloadBytes})) {}
};

// A key frame's first bytes: frame tag with the first partition's size, start code, size.
QByteArray keyFrameHeader(uint32_t firstPartition, int width, int height) {
	const uint32_t tag = 0x10 | firstPartition << 5;
	return bytes({int(tag & 0xff), int(tag >> 8 & 0xff), int(tag >> 16 & 0xff), 0x9d, 0x01, 0x2a, width & 0xff,
	              width >> 8, height & 0xff, height >> 8});
}
} // namespace

Q_DECLARE_METATYPE(SentList)
Q_DECLARE_METATYPE(Result)

class TestVp8 : public QObject {
	Q_OBJECT

private slots:
	void offersVp8();
	void picturesCrossInAnyOrder();
	void lossAsksForKeyFrame_data();
	void lossAsksForKeyFrame();
	void senderStartingOverIsFollowed();
	void badPayloadsAreRefused_data();
	void badPayloadsAreRefused();
	void descriptorsAreRead_data();
	void descriptorsAreRead();
	void encoderFollowsItsControls();
	void bitrateChangesOnTheNextPicture_data();
	void bitrateChangesOnTheNextPicture();
	void stillScreenTakesEachChange_data();
	void stillScreenTakesEachChange();
	void keyFrameIntervalFollowsTheSource_data();
	void keyFrameIntervalFollowsTheSource();
	void stillScreenAnswersAKeyFrameRequestAtOnce();
	void screenKeepsMovingAndStillPartsSharp();
	void screenComparesWhatItsSourceSaysChanged_data();
	void screenComparesWhatItsSourceSaysChanged();
};

void TestVp8::offersVp8() {
	const auto codecs = supportedVideoCodecs();
	QVERIFY(!codecs.empty());
	QCOMPARE(codecs.front().name, std::string("VP8"));
	QCOMPARE(codecs.front().clockRate, 90000);
	QVERIFY(findVideoCodec("vp8"));
	QVERIFY(!findVideoCodec("H263"));
	QVERIFY(!createVideoDecoder({"H263", 34, 90000, ""}));
	QVERIFY(!createVideoEncoder(*findVideoCodec("VP8"), {0, 0, 30, 600, 1200}));
}

void TestVp8::picturesCrossInAnyOrder() {
	Sender sender;
	auto decoder = createVideoDecoder(*findVideoCodec("VP8"));
	QVERIFY(sender.encoder && decoder);
	std::mt19937 shuffle(7);
	VideoPicture received;
	for (int i = 0; i < 12; ++i) {
		const VideoPicture sent = videotest::testPicture(640, 480, sender.number++);
		SentList packets = sender.send(sent, i == 0);
		QVERIFY(!packets.isEmpty());
		if (i == 0) QVERIFY2(packets.size() > 2, "a key frame spans several packets");
		for (const auto &p : packets)
			QVERIFY(size_t(p.payload.size()) <= 1200);
		QCOMPARE(std::count_if(packets.begin(), packets.end(), [](const Sent &p) { return p.marker; }), 1);
		QVERIFY(packets.back().marker);
		std::shuffle(packets.begin(), packets.end(), shuffle);
		QCOMPARE(deliver(*decoder, packets, received), Result::Picture);
		QCOMPARE(received.width, 640);
		QCOMPARE(received.height, 480);
		const double psnr = videotest::lumaPsnr(sent, received);
		QVERIFY2(psnr > 30, qPrintable(QString("picture %1 at %2 dB").arg(i).arg(psnr)));
	}
}

void TestVp8::lossAsksForKeyFrame_data() {
	// Which packets of the third picture never arrive; whether the sender renumbers the
	// packets after a loss (a relay that drops a picture), so that only the picture id tells.
	QTest::addColumn<int>("firstLost");
	QTest::addColumn<int>("lostCount");
	QTest::addColumn<bool>("renumbered");
	QTest::newRow("first packet") << 0 << 1 << false;
	QTest::newRow("middle packet") << 1 << 1 << false;
	QTest::newRow("last packet") << -1 << 1 << false;
	QTest::newRow("whole picture") << 0 << 1000 << false;
	QTest::newRow("whole picture, renumbered") << 0 << 1000 << true;
}

void TestVp8::lossAsksForKeyFrame() {
	QFETCH(int, firstLost);
	QFETCH(int, lostCount);
	QFETCH(bool, renumbered);
	Sender sender(64);
	Vp8Decoder decoder;
	VideoPicture picture;
	QCOMPARE(deliver(decoder, sender.sendNext(true), picture), Result::Picture);
	QCOMPARE(deliver(decoder, sender.sendNext(), picture), Result::Picture);

	SentList damaged = sender.sendNext();
	QVERIFY2(damaged.size() >= 3, "the picture spans several packets");
	const uint16_t firstSequence = damaged.front().sequence;
	const int from = firstLost < 0 ? int(damaged.size()) - 1 : firstLost;
	damaged.remove(from, std::min<qsizetype>(lostCount, damaged.size() - from));
	if (renumbered) sender.sequence = firstSequence;
	deliver(decoder, damaged, picture);
	// Every picture until a key frame asks for one, the one that showed the loss included.
	for (int i = 0; i < 3; ++i)
		QCOMPARE(deliver(decoder, sender.sendNext(), picture), Result::NeedKeyFrame);
	QCOMPARE(deliver(decoder, sender.sendNext(true), picture), Result::Picture);
	QCOMPARE(deliver(decoder, sender.sendNext(), picture), Result::Picture);
	QCOMPARE(picture.width, 640);
}

// New sequence numbers and timestamps far behind the old ones, as from a sender that restarted.
void TestVp8::senderStartingOverIsFollowed() {
	Sender sender;
	Vp8Decoder decoder;
	VideoPicture picture;
	QCOMPARE(deliver(decoder, sender.sendNext(true), picture), Result::Picture);
	QCOMPARE(deliver(decoder, sender.sendNext(), picture), Result::Picture);
	sender.sequence = uint16_t(sender.sequence - 20000);
	sender.timestamp -= 1u << 30;
	int keyFrames = 0;
	// Each picture is one packet at least: past the run of old-looking ones, a key frame is followed.
	while (deliver(decoder, sender.sendNext(true), picture) != Result::Picture)
		QVERIFY2(++keyFrames <= Vp8Reassembler::kMaxStaleRun + 2, "the new numbers were never followed");
	QCOMPARE(deliver(decoder, sender.sendNext(), picture), Result::Picture);
}

void TestVp8::badPayloadsAreRefused_data() {
	QTest::addColumn<SentList>("packets");
	// The most payload bytes the reassembler may hold at any time.
	QTest::addColumn<qsizetype>("maxHeld");
	const qsizetype small = 64;
	QTest::newRow("empty") << onePacket({}) << small;
	QTest::newRow("descriptor alone") << onePacket(bytes({0x90})) << small;
	QTest::newRow("extension byte cut") << onePacket(bytes({0x90 | 0x80})) << small;
	QTest::newRow("picture id cut") << onePacket(bytes({0x90, 0x80})) << small;
	QTest::newRow("long picture id cut") << onePacket(bytes({0x90, 0x80, 0x81})) << small;
	QTest::newRow("TL0PICIDX cut") << onePacket(bytes({0x90, 0x40})) << small;
	QTest::newRow("layer byte cut") << onePacket(bytes({0x90, 0x30})) << small;
	QTest::newRow("fields without picture bytes") << onePacket(bytes({0x90, 0xf0, 0x81, 0x02, 0x03, 0x04})) << small;
	QTest::newRow("key frame of no width") << onePacket(bytes({0x10}) + keyFrameHeader(1, 0, 480) + "xx") << small;
	QTest::newRow("key frame wider than allowed")
	    << onePacket(bytes({0x10}) + keyFrameHeader(1, 0x3fff, 480) + "xx") << small;
	QTest::newRow("first partition past the end")
	    << onePacket(bytes({0x10}) + keyFrameHeader(5000, 640, 480) + "xx") << small;
	QTest::newRow("wrong start code") << onePacket(bytes({0x10, 0x30, 0, 0, 0x9d, 0x01, 0x2b, 0x80, 2, 0xe0, 1, 0}))
	                                  << small;
	QTest::newRow("inter frame first") << onePacket(bytes({0x10, 0x31, 0, 0, 1, 2, 3})) << small;

	std::mt19937 random(11);
	SentList garbage;
	uint16_t sequence = 0;
	uint32_t timestamp = 0;
	for (int i = 0; i < 3000; ++i) {
		QByteArray payload(int(random() % 300), Qt::Uninitialized);
		for (auto &c : payload)
			c = char(random());
		// Mostly start-of-picture packets, so that the picture headers get read.
		if (!payload.isEmpty() && random() % 2) payload[0] = char(0x10);
		sequence = uint16_t(sequence + 1 + random() % 3);
		timestamp += 3000 * (random() % 2);
		garbage.append({payload, sequence, timestamp, random() % 3 == 0});
	}
	QTest::newRow("garbage") << garbage << qsizetype(Vp8Reassembler::kMaxPictureBytes);

	// Half of one picture, the next picture whole, then the rest of the first.
	Sender sender(300);
	const SentList first = sender.sendNext(true);
	QTest::newRow("packets crossing pictures")
	    << videotest::crossed(first, sender.sendNext()) << qsizetype(Vp8Reassembler::kMaxPictureBytes);
	QTest::newRow("flood of partial pictures")
	    << videotest::partialPictures(bytes({0x10}) + keyFrameHeader(1, 640, 480) + QByteArray(1000, 'p'), 20000)
	    << qsizetype(1010);
	const QByteArray middle = bytes({0x00}) + QByteArray(1100, 'e');
	QTest::newRow("picture without end") << videotest::endlessPicture(middle, middle, 6000)
	                                     << qsizetype(Vp8Reassembler::kMaxPictureBytes);

	SentList twice = onePacket(bytes({0x10}) + keyFrameHeader(3, 640, 480) + "abc", false);
	twice += twice;
	QTest::newRow("same packet twice") << twice << small;
}

void TestVp8::badPayloadsAreRefused() {
	QFETCH(SentList, packets);
	QFETCH(qsizetype, maxHeld);
	Vp8Reassembler reassembler;
	Vp8Decoder decoder;
	VideoPicture picture;
	size_t held = 0;
	for (const auto &p : packets) {
		const auto *payload = reinterpret_cast<const uint8_t *>(p.payload.constData());
		reassembler.receive(payload, size_t(p.payload.size()), p.sequence, p.timestamp, p.marker);
		held = std::max(held, reassembler.heldBytes());
		QVERIFY(decoder.receive(payload, size_t(p.payload.size()), p.sequence, p.timestamp, p.marker, picture) !=
		        Result::Picture);
	}
	QVERIFY2(held <= size_t(maxHeld), qPrintable(QString::number(held)));
	// The stream recovers with the next key frame.
	Sender sender;
	sender.sequence = uint16_t(packets.back().sequence + 100);
	sender.timestamp = packets.back().timestamp + 90000;
	QCOMPARE(deliver(decoder, sender.sendNext(true), picture), Result::Picture);
	QCOMPARE(deliver(decoder, sender.sendNext(), picture), Result::Picture);
}

void TestVp8::descriptorsAreRead_data() {
	QTest::addColumn<QByteArray>("payload");
	// size, start, partition, non-reference, picture id, long id, TL0PICIDX, TID, Y, KEYIDX
	QTest::addColumn<QList<int>>("fields");
	QTest::newRow("plain") << bytes({0x10, 0xaa}) << QList<int>{1, 1, 0, 0, -1, 0, -1, -1, 0, -1};
	QTest::newRow("partition 3, non-reference") << bytes({0x23, 0xaa}) << QList<int>{1, 0, 3, 1, -1, 0, -1, -1, 0, -1};
	QTest::newRow("7-bit picture id") << bytes({0x90, 0x80, 0x45, 0xaa})
	                                  << QList<int>{3, 1, 0, 0, 0x45, 0, -1, -1, 0, -1};
	QTest::newRow("15-bit picture id") << bytes({0x90, 0x80, 0xc5, 0x67, 0xaa})
	                                   << QList<int>{4, 1, 0, 0, 0x4567, 1, -1, -1, 0, -1};
	QTest::newRow("every field") << bytes({0x91, 0xf0, 0xff, 0xff, 0x21, 0xa7, 0xaa})
	                             << QList<int>{6, 1, 1, 0, 0x7fff, 1, 0x21, 2, 1, 7};
	QTest::newRow("key index alone") << bytes({0x80, 0x10, 0x1f, 0xaa}) << QList<int>{3, 0, 0, 0, -1, 0, -1, -1, 0, 31};
	QTest::newRow("layer alone") << bytes({0x80, 0x20, 0xc0, 0xaa}) << QList<int>{3, 0, 0, 0, -1, 0, -1, 3, 0, -1};
	QByteArray written(4, 0);
	Vp8PayloadDescriptor::write(reinterpret_cast<uint8_t *>(written.data()), true, true, 0x1234);
	QTest::newRow("ours") << written + "x" << QList<int>{4, 1, 0, 1, 0x1234, 1, -1, -1, 0, -1};
}

void TestVp8::descriptorsAreRead() {
	QFETCH(QByteArray, payload);
	QFETCH(QList<int>, fields);
	const auto d =
	    Vp8PayloadDescriptor::read(reinterpret_cast<const uint8_t *>(payload.constData()), size_t(payload.size()));
	QVERIFY(d);
	const QList<int> read{int(d->size),     d->startOfPartition, d->partitionId,   d->nonReference,   d->pictureId,
	                      d->longPictureId, d->tl0PicIndex,      d->temporalLayer, int(d->layerSync), d->keyIndex};
	QCOMPARE(read, fields);
}

void TestVp8::encoderFollowsItsControls() {
	// One picture a second, so that the longest interval between key frames is ten pictures.
	auto encoder = vp8Encoder({320, 240, 1, 600, 1200});
	Vp8Reassembler reassembler;
	uint16_t sequence = 0;
	uint32_t timestamp = 0;
	int number = 0;
	// Whether the next picture came out as a key frame, and its size in bytes.
	const auto next = [&](bool keyFrame, int width = 320, int height = 240) {
		VideoPicture picture = videotest::testPicture(width, height, number);
		picture.timestampUs = int64_t(number++) * 1000000;
		timestamp += 90000;
		size_t size = 0;
		bool key = false;
		for (const auto &packet : encoder->encode(picture, keyFrame)) {
			size += packet.payload.size();
			if (reassembler.receive(packet.payload.data(), packet.payload.size(), sequence++, timestamp,
			                        packet.marker) == Result::Picture)
				key = reassembler.pictureIsKeyFrame();
		}
		return std::pair{key, size};
	};
	QVERIFY(next(false).first);
	QVERIFY(!next(false).first);
	QVERIFY(next(true).first);
	// Unasked, within the bounded interval.
	int unasked = -1;
	for (int i = 0; i <= 10 && unasked < 0; ++i)
		if (next(false).first) unasked = i;
	QVERIFY2(unasked >= 0, "no key frame within the interval");

	// Another size starts over with a key frame of that size.
	QVERIFY(next(false, 160, 120).first);
	QVERIFY(encoder->encode(VideoPicture{}, false).empty());
}

// Noisy pictures, which take the bits they are given: the picture after a lower rate is smaller.
// The last rate given counts, also where it is the one in use.
void TestVp8::bitrateChangesOnTheNextPicture_data() {
	QTest::addColumn<QList<int>>("rates");
	QTest::addColumn<bool>("lower");
	QTest::newRow("lowered") << QList<int>{100} << true;
	QTest::newRow("lowered, then back to the rate in use") << QList<int>{100, 2000} << false;
}

void TestVp8::bitrateChangesOnTheNextPicture() {
	QFETCH(QList<int>, rates);
	QFETCH(bool, lower);
	auto encoder = vp8Encoder({320, 240, 30, 2000, 1200});
	std::mt19937 random(5);
	int number = 0;
	const auto encodedSize = [&] {
		VideoPicture picture = videotest::testPicture(320, 240, number);
		picture.timestampUs = int64_t(number++) * 33333;
		for (auto &sample : picture.y)
			sample = uint8_t(std::clamp(int(sample) + int(random() % 24) - 12, 0, 255));
		size_t size = 0;
		for (const auto &packet : encoder->encode(picture, false))
			size += packet.payload.size();
		return size;
	};
	size_t before = 0;
	for (int i = 0; i < 10; ++i)
		before = encodedSize();
	for (const int kbps : rates)
		encoder->setBitrate(kbps);
	const size_t after = encodedSize();
	QVERIFY2((after * 3 < before) == lower, qPrintable(QString("%1 bytes, then %2").arg(before).arg(after)));
}

// A shared screen codes only the blocks that changed, and a still screen once a second: after
// seconds of the same picture, a small change anywhere, in luma or in chroma, edge blocks of odd
// sizes included, still reaches the decoder, and sharpens there over the pictures after it.
void TestVp8::stillScreenTakesEachChange_data() {
	QTest::addColumn<QSize>("size");
	QTest::addColumn<QPoint>("at");
	QTest::addColumn<char>("plane");
	QTest::newRow("luma, top left") << QSize(64, 48) << QPoint(0, 0) << 'y';
	QTest::newRow("luma, middle") << QSize(160, 96) << QPoint(77, 41) << 'y';
	QTest::newRow("luma, last pixel of odd edge blocks") << QSize(100, 70) << QPoint(99, 69) << 'y';
	QTest::newRow("chroma, middle") << QSize(160, 96) << QPoint(77, 41) << 'u';
	QTest::newRow("chroma, odd edge") << QSize(100, 70) << QPoint(98, 68) << 'v';
}

void TestVp8::stillScreenTakesEachChange() {
	QFETCH(QSize, size);
	QFETCH(QPoint, at);
	QFETCH(char, plane);
	VideoEncoderSettings settings{size.width(), size.height(), 15, 600, 1200};
	settings.screenContent = true;
	videotest::PacketSender sender(vp8Encoder(settings));
	auto decoder = createVideoDecoder(*findVideoCodec("VP8"));
	VideoPicture picture = videotest::testPicture(size.width(), size.height(), 0), received;
	int number = 0;
	// The pictures coded of `count` at 15 a second, each decoded whole; the longest run of skipped ones.
	const auto sendFor = [&](int count, int &longestSkip) {
		int coded = 0, skipped = 0;
		longestSkip = 0;
		for (int i = 0; i < count; ++i, ++number) {
			picture.timestampUs = int64_t(number) * 66666;
			const SentList packets = sender.send(picture, number == 0);
			skipped = packets.isEmpty() ? skipped + 1 : 0;
			longestSkip = std::max(longestSkip, skipped);
			if (packets.isEmpty()) continue;
			if (deliver(*decoder, packets, received) != Result::Picture) return -1;
			++coded;
		}
		return coded;
	};
	// The first and the 14 settling after it, then one a second (15 pictures make 0.99999 s).
	int longestSkip = 0;
	QCOMPARE(sendFor(45, longestSkip), 16);
	QCOMPARE(longestSkip, 15);
	// A 4x4 square of luma, or a 2x2 one of chroma, turned to its far opposite.
	const bool luma = plane == 'y';
	auto &samples = luma ? picture.y : plane == 'u' ? picture.u : picture.v;
	const int stride = luma ? picture.strideY() : picture.strideUV();
	const int side = luma ? 4 : 2, x0 = luma ? at.x() : at.x() / 2, y0 = luma ? at.y() : at.y() / 2;
	const int lines = luma ? picture.height : picture.chromaHeight();
	const auto sample = [&](std::vector<uint8_t> &of, int x, int y) -> uint8_t & {
		return of[size_t(std::min(y, lines - 1)) * size_t(stride) + size_t(std::min(x, stride - 1))];
	};
	const uint8_t target = sample(samples, x0, y0) < 128 ? 240 : 16;
	const std::vector<uint8_t> before = samples;
	// The same change mirrored on the same lines, in another block.
	const int mirror = stride - 1 - x0;
	for (int y = y0 - side / 2; y < y0 + side / 2; ++y)
		for (int x = -side / 2; x < side / 2; ++x) {
			sample(samples, std::max(0, x0 + x), std::max(0, y)) = target;
			sample(samples, std::max(0, mirror + x), std::max(0, y)) = target;
		}
	auto &got = luma ? received.y : plane == 'u' ? received.u : received.v;
	const auto shows = [&](uint8_t expected) {
		for (const int x : {x0, mirror})
			if (std::abs(sample(got, x, y0) - expected) >= 40) {
				qWarning("%d shown at %d for %d", sample(got, x, y0), x, expected);
				return false;
			}
		return videotest::lumaPsnr(picture, received) > 35;
	};
	// Every picture while the change settles.
	QCOMPARE(sendFor(15, longestSkip), 15);
	QVERIFY(shows(target));
	// Changed back once settled: the encoder's copy of the screen took the change, so this one counts too.
	samples = before;
	const uint8_t was = sample(samples, x0, y0);
	QCOMPARE(sendFor(15, longestSkip), 15);
	QVERIFY(shows(was));
}

// A key frame at least at each source's floor, a screen's longer than a camera's; for a screen
// the skipped still pictures do not stretch it.
void TestVp8::keyFrameIntervalFollowsTheSource_data() {
	QTest::addColumn<bool>("screen");
	QTest::newRow("camera") << false;
	QTest::newRow("screen") << true;
}

void TestVp8::keyFrameIntervalFollowsTheSource() {
	QFETCH(bool, screen);
	VideoEncoderSettings settings{64, 48, 15, 600, 1200};
	settings.screenContent = screen;
	const int64_t floorUs = int64_t(Vp8Encoder::keyFrameIntervalSeconds(screen)) * 1000000;
	QVERIFY(Vp8Encoder::keyFrameIntervalSeconds(true) > Vp8Encoder::keyFrameIntervalSeconds(false));
	auto encoder = vp8Encoder(settings);
	Vp8Reassembler reassembler;
	VideoPicture picture = videotest::testPicture(64, 48, 0);
	std::vector<int64_t> keys;
	uint16_t sequence = 0;
	// Two floors and a half: the first key frame and two more.
	const int pictures = int(floorUs * 5 / 2 * 15 / 1000000);
	for (int number = 0; number < pictures; ++number) {
		picture.timestampUs = int64_t(number) * 1000000 / 15;
		for (const auto &packet : encoder->encode(picture, number == 0))
			if (reassembler.receive(packet.payload.data(), packet.payload.size(), sequence++, uint32_t(number) * 6000,
			                        packet.marker) == Result::Picture &&
			    reassembler.pictureIsKeyFrame())
				keys.push_back(picture.timestampUs);
	}
	QCOMPARE(keys.size(), size_t(3));
	for (size_t i = 1; i < keys.size(); ++i) {
		QVERIFY(keys[i] - keys[i - 1] <= floorUs + 100000);
		// Not a camera's floor for a screen.
		QVERIFY(keys[i] - keys[i - 1] > floorUs - 1000000);
	}
}

// A receiver's request is what a screen's long floor relies on: the next picture answers it, even
// where the screen has been still and its pictures are skipped.
void TestVp8::stillScreenAnswersAKeyFrameRequestAtOnce() {
	VideoEncoderSettings settings{64, 48, 15, 600, 1200};
	settings.screenContent = true;
	auto encoder = vp8Encoder(settings);
	Vp8Reassembler reassembler;
	VideoPicture picture = videotest::testPicture(64, 48, 0);
	uint16_t sequence = 0;
	int skipped = 0;
	const auto keyFrameSent = [&](int number, bool asked) {
		picture.timestampUs = int64_t(number) * 1000000 / 15;
		const auto packets = encoder->encode(picture, asked);
		if (packets.empty()) ++skipped;
		bool key = false;
		for (const auto &packet : packets)
			key = reassembler.receive(packet.payload.data(), packet.payload.size(), sequence++, uint32_t(number) * 6000,
			                          packet.marker) == Result::Picture &&
			      reassembler.pictureIsKeyFrame();
		return key;
	};
	QVERIFY(keyFrameSent(0, true));
	for (int number = 1; number < 45; ++number)
		QVERIFY(!keyFrameSent(number, false));
	QVERIFY2(skipped > 20, "a still screen skips its pictures");
	QVERIFY(keyFrameSent(45, true));
}

// A screen of text whose left part scrolls at every picture while the rest stays: the moving
// part is coded at each picture, the still one stays as sharp as it was, key frame or not.
void TestVp8::screenKeepsMovingAndStillPartsSharp() {
	constexpr int kWidth = 192, kHeight = 96, kMovingWidth = 64;
	VideoEncoderSettings settings{kWidth, kHeight, 15, 600, 1200};
	settings.screenContent = true;
	videotest::PacketSender sender(vp8Encoder(settings));
	auto decoder = createVideoDecoder(*findVideoCodec("VP8"));
	VideoPicture picture = videotest::testPicture(kWidth, kHeight, 0), received;
	std::fill(picture.u.begin(), picture.u.end(), 128);
	std::fill(picture.v.begin(), picture.v.end(), 128);
	// Dark strokes on white, in rows, as text; the moving part's rows `shift` lines further.
	const auto draw = [&](int fromX, int toX, int shift) {
		for (int y = 0; y < kHeight; ++y)
			for (int x = fromX; x < toX; ++x) {
				const int line = y + shift;
				picture.y[size_t(y) * kWidth + size_t(x)] = line % 8 < 5 && (x * 7 + line / 8 * 3) % 11 < 7 ? 30 : 230;
			}
	};
	const auto psnr = [&](int fromX, int toX) {
		double squares = 0;
		for (int y = 0; y < kHeight; ++y)
			for (int x = fromX; x < toX; ++x) {
				const double d = double(picture.y[size_t(y) * kWidth + size_t(x)]) -
				                 double(received.y[size_t(y) * size_t(received.strideY()) + size_t(x)]);
				squares += d * d;
			}
		const double mean = squares / double(kHeight * (toX - fromX));
		return mean == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mean);
	};
	draw(0, kWidth, 0);
	for (int number = 0; number < 60; ++number) {
		draw(0, kMovingWidth, number * 3);
		picture.timestampUs = int64_t(number) * 66666;
		// A key frame in the middle, after the still part has settled.
		const SentList packets = sender.send(picture, number == 0 || number == 40);
		QCOMPARE(deliver(*decoder, packets, received), Result::Picture);
		if (number < 20) continue;
		const double moving = psnr(0, kMovingWidth), still = psnr(kMovingWidth, kWidth);
		QVERIFY2(
		    moving > 25 && still > 30,
		    qPrintable(QString("picture %1: moving part %2 dB, still part %3 dB").arg(number).arg(moving).arg(still)));
	}
}

// A numbered screen picture that names what changed since the one before is compared there
// alone; the word holds only from the very picture the encoder took last.
void TestVp8::screenComparesWhatItsSourceSaysChanged_data() {
	QTest::addColumn<QRect>("changed");
	QTest::addColumn<QRect>("named");
	QTest::addColumn<bool>("oneLost");
	QTest::addColumn<bool>("shown");
	QTest::newRow("named, odd edges") << QRect(77, 41, 4, 4) << QRect(79, 43, 1, 1) << false << true;
	QTest::newRow("the rest is taken as it was") << QRect(8, 8, 4, 4) << QRect(120, 60, 8, 8) << false << false;
	QTest::newRow("the picture that named it lost") << QRect(8, 8, 4, 4) << QRect(8, 8, 4, 4) << true << true;
}

void TestVp8::screenComparesWhatItsSourceSaysChanged() {
	QFETCH(QRect, changed);
	QFETCH(QRect, named);
	QFETCH(bool, oneLost);
	QFETCH(bool, shown);
	VideoEncoderSettings settings{160, 96, 15, 600, 1200};
	settings.screenContent = true;
	videotest::PacketSender sender(vp8Encoder(settings));
	auto decoder = createVideoDecoder(*findVideoCodec("VP8"));
	VideoPicture picture = videotest::testPicture(160, 96, 0), received;
	uint64_t number = 100;
	// The next picture of the source, `areas` changed since the one before.
	const auto next = [&](std::vector<PictureArea> areas) {
		picture.changedSince = number;
		picture.number = ++number;
		picture.changed = std::move(areas);
		picture.timestampUs = int64_t(number) * 66666;
	};
	const auto send = [&](bool key) {
		const SentList packets = sender.send(picture, key);
		return packets.isEmpty() || deliver(*decoder, packets, received) == Result::Picture;
	};
	next({});
	picture.changedSince = 0;
	QVERIFY(send(true));
	for (int i = 0; i < 20; ++i) {
		next({});
		QVERIFY(send(false));
	}
	const auto at = [&](VideoPicture &of) -> uint8_t & {
		return of.y[size_t(changed.center().y()) * size_t(of.strideY()) + size_t(changed.center().x())];
	};
	const uint8_t was = at(picture), target = was < 128 ? 240 : 16;
	for (int y = changed.top(); y <= changed.bottom(); ++y)
		std::fill_n(picture.y.begin() + y * picture.strideY() + changed.left(), changed.width(), target);
	next({{named.x(), named.y(), named.width(), named.height()}});
	if (oneLost) next({});
	for (int i = 0; i < 15; ++i) {
		QVERIFY(send(false));
		next({});
	}
	QVERIFY2(std::abs(at(received) - (shown ? target : was)) < 40,
	         qPrintable(QString("%1 shown, %2 before, %3 after").arg(at(received)).arg(was).arg(target)));
}

QTEST_GUILESS_MAIN(TestVp8)
#include "tst_vp8.moc"
