/*
 * Checks the H.264 path at two levels. Made-up NAL units go through H264Packetizer and
 * H264Reassembler by way of Receiver, where the exact bytes, the packet kinds and the answer to
 * loss can be compared; real pictures then go through the encoder and decoder that the OpenH264
 * library provides. Both senders carry sequence number and timestamp on from picture to picture,
 * so packets that are made but not handed over are a loss to the receiving side. Other tests cover
 * the peer's format parameters and which library files are taken up.
 */
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "VideoTestPackets.h"
#include "VideoTestPictures.h"
#include "vantrope/media/H264Packetizer.h"
#include "vantrope/media/H264Reassembler.h"
#include "vantrope/media/OpenH264Library.h"
#include "vantrope/media/VideoCodec.h"

using namespace vantrope::media;
using Result = VideoDecoder::Result;
using videotest::bytes;
using videotest::deliver;
using videotest::onePacket;
using videotest::SentList;
using Units = QList<QByteArray>;

namespace {
// NAL units of the kinds an encoder writes: header byte, then `size` - 1 body bytes.
QByteArray unit(int header, qsizetype size) {
	// `size` must be at least 1, for the header byte is written in any case. Body bytes run from
	// 0x20 to 0x79, so no unit holds a start code by accident and annexB() stays unambiguous.
	QByteArray out(size, Qt::Uninitialized);
	out[0] = char(header);
	for (qsizetype i = 1; i < size; ++i)
		out[i] = char(0x20 + i % 90);
	return out;
}
// The low five bits are the unit's type: 7, 8, 5 and 1 in this order.
const int kSps = 0x67, kPps = 0x68, kIdr = 0x65, kSlice = 0x41;

// The form in which the reassembler hands out a picture: each unit whole, behind a four-byte start
// code, however it was split or grouped on the way.
QByteArray annexB(const Units &units) {
	QByteArray out;
	for (const auto &u : units)
		out += bytes({0, 0, 0, 1}) + u;
	return out;
}

// The packets of one picture, numbered from `sequence`.
SentList packetize(const Units &units, size_t maxPayload, uint16_t sequence, uint32_t timestamp) {
	// The spans only point into `units`, which must stay alive and unchanged until packetize()
	// returns; the payloads are copied into the result.
	std::vector<std::span<const uint8_t>> spans;
	for (const auto &u : units)
		spans.emplace_back(reinterpret_cast<const uint8_t *>(u.constData()), size_t(u.size()));
	SentList out;
	for (const auto &packet : H264Packetizer(maxPayload).packetize(spans))
		out.append({QByteArray(reinterpret_cast<const char *>(packet.payload.data()), qsizetype(packet.payload.size())),
		            sequence++, timestamp, packet.marker});
	return out;
}

// A reassembler fed picture after picture, as a stream would.
struct Receiver {
	H264Reassembler reassembler;
	// Both counters wrap early. The first IDR picture of sendIdr() already runs past 65535, and
	// the second picture's timestamp wraps from 0xfffff000 + 6000 to 1904.
	uint16_t sequence = 65533;
	uint32_t timestamp = 0xfffff000;
	// Does for a bare reassembler what deliver() does for a decoder: a finished picture outranks a
	// request for a key frame, whichever came first.
	Result feed(const SentList &packets) {
		Result strongest = Result::NeedMore;
		for (const auto &p : packets) {
			const Result r = reassembler.receive(reinterpret_cast<const uint8_t *>(p.payload.constData()),
			                                     size_t(p.payload.size()), p.sequence, p.timestamp, p.marker);
			if (r == Result::Picture || (r == Result::NeedKeyFrame && strongest == Result::NeedMore)) strongest = r;
		}
		return strongest;
	}
	// Uses up numbers and a timestamp even when the caller drops the result. Tests rely on this: a
	// call whose packets are never fed is a lost picture.
	SentList next(const Units &units, size_t maxPayload = 1200) {
		timestamp += 3000;
		SentList packets = packetize(units, maxPayload, sequence, timestamp);
		sequence = uint16_t(sequence + packets.size());
		return packets;
	}
	Result send(const Units &units, size_t maxPayload = 1200) { return feed(next(units, maxPayload)); }
	Result sendIdr() { return send({unit(kSps, 12), unit(kPps, 4), unit(kIdr, 3000)}); }
	Result sendSlice() { return send({unit(kSlice, 2500)}); }
};

// Gives null when the library cannot be opened, and a codec made from null yields no encoder or
// decoder. Tests therefore check those pointers before using them.
std::shared_ptr<const OpenH264Library> debianLibrary() {
	return OpenH264Library::open(OPENH264_TEST_LIBRARY);
}

struct H264Sender : videotest::PacketSender {
	// The size matches the 640x480 pictures of sendNext(). A smaller payload limit gives more
	// packets per picture, which the loss test needs.
	explicit H264Sender(size_t maxPayloadBytes = 1200) :
	    PacketSender(createVideoEncoder(h264VideoCodec(debianLibrary()), {640, 480, 30, 600, maxPayloadBytes})) {}
};
} // namespace

Q_DECLARE_METATYPE(SentList)

class TestH264 : public QObject {
	Q_OBJECT

private slots:
	void picturesSurvivePacketization_data();
	void picturesSurvivePacketization();
	void lossWaitsForAnIdrPicture();
	void badPayloadsAreRefused_data();
	void badPayloadsAreRefused();
	void peerFormatsAreChecked_data();
	void peerFormatsAreChecked();
	void libraryIsOpenedOnlyWhenItIsOpenH264();
	void picturesSurviveCoding();
	void lossIsRepairedByAnIdrPicture();
};

void TestH264::picturesSurvivePacketization_data() {
	QTest::addColumn<Units>("units");
	QTest::addColumn<int>("maxPayload");
	// The packet kinds, in order: a unit's own type, 24 for STAP-A, 28 for FU-A.
	QTest::addColumn<QList<int>>("kinds");
	// One packet of 1 + (2 + 12) + (2 + 4) + (2 + 300) = 323 bytes: the STAP-A header, then each
	// unit behind its two-byte size.
	QTest::newRow("parameter sets and a small IDR share a STAP-A")
	    << Units{unit(kSps, 12), unit(kPps, 4), unit(kIdr, 300)} << 1200 << QList<int>{24};
	// Two bytes of each fragment are headers, so 1198 are left for the body. The 4999 bytes after
	// the unit's header need five fragments, evenly four of 1000 and one of 999.
	QTest::newRow("a large IDR in fragments of even sizes")
	    << Units{unit(kIdr, 5000)} << 1200 << QList<int>{28, 28, 28, 28, 28};
	// The parameter sets take 21 bytes together. The IDR unit does not fit beside them in 500, and
	// its 899 body bytes need two fragments of up to 498.
	QTest::newRow("aggregate, then fragments")
	    << Units{unit(kSps, 12), unit(kPps, 4), unit(kIdr, 900)} << 500 << QList<int>{24, 28, 28};
	// Together they would take 1 + 702 + 702 = 1405 bytes, so each travels as a plain NAL unit and
	// shows its own type.
	QTest::newRow("units that fit alone but not together")
	    << Units{unit(kIdr, 700), unit(kSlice, 700)} << 1000 << QList<int>{5, 1};
	// A limit of 1 leaves no room for a body, so kMinPayloadBytes applies instead: 99 body bytes
	// in eight fragments.
	QTest::newRow("smallest payloads") << Units{unit(kIdr, 100)} << 1 << QList<int>(8, 28);
}

void TestH264::picturesSurvivePacketization() {
	QFETCH(Units, units);
	QFETCH(int, maxPayload);
	QFETCH(QList<int>, kinds);
	Receiver receiver;
	// Gives the reassembler a finished picture to count from. Without it, the reversed packets
	// below would arrive with no known place where their picture begins.
	QCOMPARE(receiver.sendIdr(), Result::Picture);
	const SentList packets = receiver.next(units, size_t(maxPayload));
	QList<int> written;
	for (const auto &p : packets) {
		written << (p.payload[0] & 0x1f);
		QVERIFY(size_t(p.payload.size()) <= std::max<size_t>(size_t(maxPayload), H264Packetizer::kMinPayloadBytes));
		// Compares addresses to find the last element. `packets` is const, so back() cannot detach
		// the list and move its elements.
		QCOMPARE(p.marker, &p == &packets.back());
	}
	QCOMPARE(written, kinds);
	// Fragments of even sizes: no small last one.
	QList<qsizetype> fragments;
	for (const auto &p : packets)
		if ((p.payload[0] & 0x1f) == H264Packetizer::kFuA) fragments << p.payload.size();
	if (!fragments.isEmpty())
		QVERIFY(*std::max_element(fragments.begin(), fragments.end()) -
		            *std::min_element(fragments.begin(), fragments.end()) <=
		        1);
	// In any order within the picture, once the last picture's end is known.
	SentList reversed = packets;
	std::reverse(reversed.begin(), reversed.end());
	QCOMPARE(receiver.feed(reversed), Result::Picture);
	const auto &picture = receiver.reassembler.picture();
	QCOMPARE(QByteArray(reinterpret_cast<const char *>(picture.data()), qsizetype(picture.size())), annexB(units));
	// Holds for all rows, as each has an IDR unit, also the one where a plain slice follows it.
	QVERIFY(receiver.reassembler.pictureIsKeyFrame());
}

void TestH264::lossIsRepairedByAnIdrPicture() {
	// With payloads of 100 bytes even a picture that is not a key frame should span several
	// packets, so one can be taken from the middle.
	H264Sender sender(100);
	QVERIFY(sender.encoder);
	auto decoder = createVideoDecoder(h264VideoCodec(debianLibrary()));
	QVERIFY(decoder);
	VideoPicture picture;
	QCOMPARE(deliver(*decoder, sender.sendNext(true), picture), Result::Picture);
	QCOMPARE(deliver(*decoder, sender.sendNext(), picture), Result::Picture);
	SentList damaged = sender.sendNext();
	QVERIFY(damaged.size() > 2);
	damaged.removeAt(1);
	// The missing packet might still be late, so nothing is asked for yet. The next picture
	// settles it, and the request then repeats with each picture until a key frame comes.
	QCOMPARE(deliver(*decoder, damaged, picture), Result::NeedMore);
	for (int i = 0; i < 3; ++i)
		QCOMPARE(deliver(*decoder, sender.sendNext(), picture), Result::NeedKeyFrame);
	QCOMPARE(deliver(*decoder, sender.sendNext(true), picture), Result::Picture);
	QCOMPARE(deliver(*decoder, sender.sendNext(), picture), Result::Picture);
}

void TestH264::lossWaitsForAnIdrPicture() {
	Receiver receiver;
	// Nothing is shown before the first IDR picture.
	QCOMPARE(receiver.sendSlice(), Result::NeedMore);
	QCOMPARE(receiver.sendIdr(), Result::Picture);
	QCOMPARE(receiver.sendSlice(), Result::Picture);
	// A fragment lost: the picture never completes, and the next one tells.
	SentList damaged = receiver.next({unit(kSlice, 2500)});
	// 2500 bytes make three fragments; the start and the end with its marker remain.
	damaged.removeAt(1);
	QCOMPARE(receiver.feed(damaged), Result::NeedMore);
	QCOMPARE(receiver.sendSlice(), Result::NeedKeyFrame);
	QCOMPARE(receiver.sendSlice(), Result::NeedKeyFrame);
	QCOMPARE(receiver.sendIdr(), Result::Picture);
	QCOMPARE(receiver.sendSlice(), Result::Picture);
	// A whole picture lost.
	receiver.next({unit(kSlice, 2500)});
	// This slice is complete, but the numbers before it are missing and could still arrive. Only
	// the picture after it turns the gap into a request.
	QCOMPARE(receiver.sendSlice(), Result::NeedMore);
	QCOMPARE(receiver.sendSlice(), Result::NeedKeyFrame);
	// The IDR picture right after a gap is taken.
	receiver.next({unit(kSlice, 300)});
	// Two things are overcome at once: the wait for a key frame from the loss above and the fresh
	// gap of one packet.
	QCOMPARE(receiver.sendIdr(), Result::Picture);
	QCOMPARE(receiver.sendSlice(), Result::Picture);
	// A picture whose first packets are late waits for them.
	SentList late = receiver.next({unit(kSlice, 2500)});
	// Three fragments a, b, c arrive as b, c, a, so the marker comes before the start and the last
	// arrival completes the picture.
	std::rotate(late.begin(), late.begin() + 1, late.end());
	QCOMPARE(receiver.feed(late), Result::Picture);
	// The first packet of a picture lost, its marker came: a fragment without its start.
	SentList headless = receiver.next({unit(kSlice, 2500)});
	headless.removeFirst();
	QCOMPARE(receiver.feed(headless), Result::NeedMore);
	QCOMPARE(receiver.sendSlice(), Result::NeedKeyFrame);
	QCOMPARE(receiver.sendIdr(), Result::Picture);
	QCOMPARE(receiver.sendSlice(), Result::Picture);
}

void TestH264::badPayloadsAreRefused_data() {
	QTest::addColumn<SentList>("packets");
	// The most payload bytes the reassembler may hold at any time.
	QTest::addColumn<qsizetype>("maxHeld");
	// Well above the few bytes these rows send; only the later rows test the bound on memory.
	const qsizetype small = 64;
	QTest::newRow("empty") << onePacket({}) << small;
	QTest::newRow("forbidden bit") << onePacket(bytes({0xe5, 1, 2})) << small;
	for (int type : {0, 25, 26, 27, 29, 30, 31})
		QTest::addRow("packet type %d", type) << onePacket(bytes({0x60 | type, 0x85, 1, 2, 3, 4})) << small;
	QTest::newRow("STAP-A of no units") << onePacket(bytes({0x78})) << small;
	// A valid one-byte unit follows the empty one and must not rescue the packet.
	QTest::newRow("STAP-A unit of size 0") << onePacket(bytes({0x78, 0, 0, 0, 1, 0x65})) << small;
	QTest::newRow("STAP-A unit past the end") << onePacket(bytes({0x78, 0, 5, 0x65, 1})) << small;
	// After the first unit one byte is left, half of a size field.
	QTest::newRow("STAP-A size cut") << onePacket(bytes({0x78, 0, 1, 0x65, 0})) << small;
	QTest::newRow("STAP-A holding a STAP-A") << onePacket(bytes({0x78, 0, 2, 0x78, 0})) << small;
	// In the rows below, 0x7c marks an FU-A. Its second byte has 0x80 for the start, 0x40 for the
	// end and the unit's type in the low five bits: 0x85 starts an IDR unit, 0xc5 claims both
	// ends, 0x98 names type 24.
	QTest::newRow("FU-A without a body") << onePacket(bytes({0x7c, 0x85})) << small;
	QTest::newRow("FU-A first and last") << onePacket(bytes({0x7c, 0xc5, 1})) << small;
	QTest::newRow("FU-A of a STAP-A") << onePacket(bytes({0x7c, 0x98, 1})) << small;
	QTest::newRow("FU-A middle alone") << onePacket(bytes({0x7c, 0x05, 1})) << small;
	QTest::newRow("FU-A end without a start") << onePacket(bytes({0x7c, 0x45, 1})) << small;
	SentList cut = onePacket(bytes({0x7c, 0x85, 1}), false);
	cut.append({bytes({0x7c, 0x05, 2}), 101, 9000, true});
	QTest::newRow("FU-A cut short at the marker") << cut << small;
	SentList mixed = onePacket(bytes({0x7c, 0x85, 1}), false);
	// The start says type 5, the end says type 1.
	mixed.append({bytes({0x7c, 0x41, 2}), 101, 9000, true});
	QTest::newRow("FU-A ending another unit") << mixed << small;

	// Half of one picture, the next picture whole, then the rest of the first.
	Receiver sender;
	const SentList first = sender.next({unit(kSps, 12), unit(kPps, 4), unit(kIdr, 3000)}, 300);
	// The IDR picture is cut in two by a whole slice picture that depends on it, so neither may
	// come out.
	QTest::newRow("packets crossing pictures") << videotest::crossed(first, sender.next({unit(kSlice, 2000)}, 300))
	                                           << qsizetype(H264Reassembler::kMaxPictureBytes);
	const QByteArray body(1100, 'e');
	// 6000 packets of 1102 bytes, about 6.6 million in all, under one timestamp and without a
	// marker.
	QTest::newRow("picture without end") << videotest::endlessPicture(bytes({0x7c, 0x85}) + body,
	                                                                  bytes({0x7c, 0x05}) + body, 6000)
	                                     << qsizetype(H264Reassembler::kMaxPictureBytes);
	// The bound is a single packet, 1 + 1000 bytes, so a begun picture must be dropped when the
	// next one begins.
	QTest::newRow("flood of partial pictures")
	    << videotest::partialPictures(bytes({0x65}) + QByteArray(1000, 'p'), 20000) << qsizetype(1001);

	SentList twice = onePacket(bytes({0x65, 1, 2, 3}), false);
	twice += twice;
	QTest::newRow("same packet twice") << twice << small;
}

void TestH264::badPayloadsAreRefused() {
	QFETCH(SentList, packets);
	QFETCH(qsizetype, maxHeld);
	Receiver receiver;
	size_t held = 0;
	for (const auto &p : packets) {
		const Result result = receiver.reassembler.receive(reinterpret_cast<const uint8_t *>(p.payload.constData()),
		                                                   size_t(p.payload.size()), p.sequence, p.timestamp, p.marker);
		// Measured after each packet, since a peak in the middle could be gone by the end.
		held = std::max(held, receiver.reassembler.heldBytes());
		QVERIFY(result != Result::Picture);
	}
	QVERIFY2(held <= size_t(maxHeld), qPrintable(QString::number(held)));
	// The stream recovers with the next IDR picture.
	receiver.sequence = uint16_t(packets.back().sequence + 100);
	// The new numbers must lie ahead of the bad ones, or the picture would look old. From 100 and
	// 9000 the IDR picture starts at 200 and, with the 3000 that next() adds, 102000.
	receiver.timestamp = packets.back().timestamp + 90000;
	QCOMPARE(receiver.sendIdr(), Result::Picture);
	QCOMPARE(receiver.sendSlice(), Result::Picture);
}

void TestH264::peerFormatsAreChecked_data() {
	QTest::addColumn<QString>("codec");
	QTest::addColumn<QByteArray>("fmtp");
	QTest::addColumn<bool>("accepted");
	QTest::newRow("mode 1") << "H264" << QByteArray("profile-level-id=42e01f;packetization-mode=1") << true;
	QTest::newRow("mode 1, spaces and letter case")
	    << "h264" << QByteArray("profile-level-id=42e01f; Packetization-Mode = 1") << true;
	QTest::newRow("mode 0") << "H264" << QByteArray("profile-level-id=42e01f;packetization-mode=0") << false;
	QTest::newRow("mode 2") << "H264" << QByteArray("packetization-mode=2") << false;
	QTest::newRow("no parameters: mode 0") << "H264" << QByteArray() << false;
	QTest::newRow("a name that merely ends alike") << "H264" << QByteArray("xpacketization-mode=1") << false;
	QTest::newRow("VP8 takes any") << "VP8" << QByteArray("max-fr=30") << true;
}

void TestH264::peerFormatsAreChecked() {
	QFETCH(QString, codec);
	QFETCH(QByteArray, fmtp);
	QFETCH(bool, accepted);
	// A null array means the peer sent no parameters and goes in as nullptr; constData() would
	// turn it into an empty string.
	QCOMPARE(acceptsPeerFormat(codec.toStdString(), fmtp.isNull() ? nullptr : fmtp.constData()), accepted);
}

void TestH264::libraryIsOpenedOnlyWhenItIsOpenH264() {
	QVERIFY(!OpenH264Library::open("/nonexistent/libopenh264.so"));
	// A library of another kind.
	QVERIFY(!OpenH264Library::open("libz.so.1"));
	// Without a library the codec can still be described, but creating either side gives null.
	QVERIFY(!createVideoEncoder(h264VideoCodec(nullptr), {}));
	QVERIFY(!createVideoDecoder(h264VideoCodec(nullptr)));
	// Not among the codecs that are always there.
	QVERIFY(!findVideoCodec("H264"));

	// Only what the process loaded from the folder is taken up, never a file lying there.
	QTemporaryDir codecs;
	const QString installed = codecs.filePath("libopenh264.so");
	QVERIFY(QFile::copy(OPENH264_TEST_LIBRARY, installed));
	// This refusal and the next must come before library.load(), because afterwards the same file
	// counts as loaded.
	QVERIFY(!OpenH264Library::findLoaded(codecs.path().toStdString()));
	QVERIFY(!OpenH264Library::open(installed.toStdString(), true));
	QLibrary library(installed);
	QVERIFY2(library.load(), qPrintable(library.errorString()));
	const auto found = OpenH264Library::findLoaded(codecs.path().toStdString());
	QVERIFY(found);
	QVERIFY(!found->version().empty());
	// The library is loaded by now, but from another folder, so the search must compare the path
	// and not just the file name.
	QTemporaryDir other;
	QVERIFY(!OpenH264Library::findLoaded(other.path().toStdString()));
}

void TestH264::picturesSurviveCoding() {
	const auto library = debianLibrary();
	QVERIFY2(library, OPENH264_TEST_LIBRARY);
	H264Sender sender(900);
	QVERIFY(sender.encoder);
	auto decoder = createVideoDecoder(h264VideoCodec(library));
	QVERIFY(decoder);
	VideoPicture received;
	for (int i = 0; i < 40; ++i) {
		const VideoPicture sent = videotest::testPicture(640, 480, i);
		const SentList packets = sender.send(sent, i == 0);
		QVERIFY(!packets.isEmpty());
		for (const auto &p : packets)
			QVERIFY(p.payload.size() <= 900);
		// Each picture must come out with its own packets. A decoder running one picture behind
		// would compare the wrong pair below.
		QCOMPARE(deliver(*decoder, packets, received), Result::Picture);
		QCOMPARE(received.width, 640);
		QCOMPARE(received.height, 480);
		// 28 dB allows a mean squared error of about 103, roughly 10 luma steps out of 255.
		QVERIFY2(videotest::lumaPsnr(sent, received) > 28, qPrintable(QString::number(i)));
	}
	// A new size starts again with an IDR picture the decoder follows.
	const VideoPicture small = videotest::testPicture(320, 240, 1);
	// No key frame is requested here; the encoder has to begin one by itself when the size
	// changes.
	QCOMPARE(deliver(*decoder, sender.send(small), received), Result::Picture);
	QCOMPARE(received.width, 320);
}

// Nothing here opens a window, so the tests also run without a display.
QTEST_GUILESS_MAIN(TestH264)
#include "tst_h264.moc"
