// A conference's video forwarder on packets of its own: each member's packets reach every other
// one on the line of the sender's label, and each member's own line carries whom it is to see,
// switched only at a key frame of the new one, whose camera is asked for it.
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "vantrope/media/ConferenceVideo.h"
#include "vantrope/media/VideoForwarder.h"

using namespace vantrope::media;

namespace {
// What the forwarder asked of each member: the packets sent on its lines (by label), those on its
// own line (by the source they are marked with), and how often its camera was asked for a key frame.
struct Seen {
	std::map<std::string, int> onLine;
	std::vector<uint32_t> onMain;
	int keyFramesAsked = 0;
};

class Members {
public:
	explicit Members(VideoForwarder &forwarder) : mForwarder(forwarder) {}
	void add(int key) {
		Seen &seen = mSeen[key];
		VideoForwarder::Member hooks;
		hooks.send = [&seen](const std::string &label, const RtpPacket &) { ++seen.onLine[label]; };
		hooks.sendMain = [&seen](const RtpPacket &packet) { seen.onMain.push_back(packet.source); };
		hooks.askKeyFrame = [&seen] { ++seen.keyFramesAsked; };
		mForwarder.add(key, std::move(hooks));
	}
	Seen &operator[](int key) { return mSeen[key]; }

private:
	VideoForwarder &mForwarder;
	std::map<int, Seen> mSeen;
};

// A VP8 packet starting a picture (RFC 7741: a one-byte descriptor with S set, partition 0), a key
// frame or not (the picture header's P bit).
struct Vp8Packet {
	uint8_t bytes[3];
	explicit Vp8Packet(bool key) : bytes{0x10, uint8_t(key ? 0x00 : 0x01), 0x00} {}
	RtpPacket packet() const { return RtpPacket{"VP8", true, 1000, bytes, sizeof bytes, 0}; }
};

const std::string labelOf(int key) {
	return VideoForwarder::labelOf(ConferenceVideo::sourceOf(key));
}
} // namespace

class TestForwarder : public QObject {
	Q_OBJECT

private slots:
	void eachStreamGoesToTheOthers() {
		VideoForwarder forwarder;
		Members members(forwarder);
		for (int key : {1, 2, 3})
			members.add(key);
		QCOMPARE(forwarder.labelsFor(2), (std::vector<std::string>{labelOf(1), labelOf(3)}));
		const Vp8Packet inter(false);
		forwarder.forward(1, inter.packet());
		forwarder.forward(1, inter.packet());
		forwarder.forward(3, inter.packet());
		QCOMPARE(members[2].onLine, (std::map<std::string, int>{{labelOf(1), 2}, {labelOf(3), 1}}));
		QCOMPARE(members[3].onLine, (std::map<std::string, int>{{labelOf(1), 2}}));
		QVERIFY(members[1].onLine.count(labelOf(1)) == 0);
		// A receiver's request for a key frame of a stream reaches its sender alone.
		const int before = members[3].keyFramesAsked;
		forwarder.askKeyFrame(labelOf(3));
		QCOMPARE(members[3].keyFramesAsked, before + 1);
		// One who leaves is offered to nobody and reaches nobody.
		forwarder.remove(3);
		QCOMPARE(forwarder.labelsFor(2), (std::vector<std::string>{labelOf(1)}));
		forwarder.forward(3, inter.packet());
		QCOMPARE(members[2].onLine[labelOf(3)], 1);
	}

	void ownLineSwitchesAtAKeyFrame() {
		VideoForwarder forwarder;
		Members members(forwarder);
		for (int key : {1, 2, 3})
			members.add(key);
		const Vp8Packet key(true), inter(false);
		// Before anyone spoke, each sees the first other one who joined: from its key frame on.
		forwarder.forward(1, inter.packet());
		QVERIFY(members[2].onMain.empty());
		forwarder.forward(1, key.packet());
		forwarder.forward(1, inter.packet());
		QCOMPARE(members[2].onMain, (std::vector<uint32_t>{1, 1}));
		QCOMPARE(members[1].onMain, std::vector<uint32_t>{});
		// The third speaks: the others switch to it once its key frame comes, which it is asked for;
		// the speaker itself goes on seeing the first.
		const int asked = members[3].keyFramesAsked;
		forwarder.setSpeakers(3, 1);
		QVERIFY(members[3].keyFramesAsked > asked);
		forwarder.forward(3, inter.packet());
		forwarder.forward(1, inter.packet());
		QCOMPARE(members[2].onMain, (std::vector<uint32_t>{1, 1}));
		forwarder.forward(3, key.packet());
		QCOMPARE(members[2].onMain, (std::vector<uint32_t>{1, 1, 3}));
		QCOMPARE(members[3].onMain.back(), uint32_t(1));
		// Asking for a key frame of one's own line asks whoever it carries.
		const int before = members[3].keyFramesAsked;
		forwarder.askMainKeyFrame(2);
		QCOMPARE(members[3].keyFramesAsked, before + 1);
		// The speaker leaves: the previous one takes its place.
		forwarder.remove(3);
		forwarder.forward(1, key.packet());
		QCOMPARE(members[2].onMain.back(), uint32_t(1));
	}
};

QTEST_GUILESS_MAIN(TestForwarder)
#include "tst_vantrope_forwarder.moc"
