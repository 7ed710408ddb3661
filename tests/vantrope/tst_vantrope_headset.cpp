// Headset buttons: which input devices are read, what the kernel's input events say, and the
// requests the telephony keys make of the calls of real cores. The machines have no input
// devices: the events come through a pipe of the test's own.
#include <QTest>
#include <sys/ioctl.h>

#include <QScopeGuard>

#include "../common/HeadsetPipe.h"
#include "CallFixtures.h"
#include "vantrope/headset/HeadsetKeys.h"
#include "vantrope/headset/HeadsetReader.h"
#include "vantrope/testing/HeadsetDevices.h"

using namespace vantrope;
using namespace callfixtures;
using namespace headsetpipe;
using Request = internal::HeadsetKeys::Request;

namespace {
// A key bitmap as the kernel writes it: 64-bit words in hexadecimal, the highest set one first.
QString keyBitmap(std::initializer_list<int> keys) {
	std::vector<uint64_t> words(1);
	for (int key : keys) {
		words.resize(std::max(words.size(), static_cast<size_t>(key / 64 + 1)));
		words[key / 64] |= uint64_t(1) << (key % 64);
	}
	QStringList text;
	for (auto word = words.rbegin(); word != words.rend(); ++word)
		text << QString::number(*word, 16);
	return text.join(' ');
}

// The headset requests a call's listeners heard, in order.
struct HeadsetHeard : CallListener {
	std::vector<std::pair<std::string, Call *>> heard;
	void onHeadsetAnswerCallRequested(const std::shared_ptr<Call> &call) override {
		heard.emplace_back("answer", call.get());
	}
	void onHeadsetEndCallRequested(const std::shared_ptr<Call> &call) override {
		heard.emplace_back("end", call.get());
	}
	void onHeadsetRejectCallRequested(const std::shared_ptr<Call> &call) override {
		heard.emplace_back("reject", call.get());
	}
	void onHeadsetMicrophoneMuteToggled(const std::shared_ptr<Call> &call, bool mute) override {
		heard.emplace_back(mute ? "mute" : "unmute", call.get());
	}
	void onHeadsetHoldCallRequested(const std::shared_ptr<Call> &call) override {
		heard.emplace_back("hold", call.get());
	}
	void onHeadsetResumeCallRequested(const std::shared_ptr<Call> &call) override {
		heard.emplace_back("resume", call.get());
	}
};
using Heard = std::vector<std::pair<std::string, Call *>>;
} // namespace

class TestHeadset : public QObject {
	Q_OBJECT

private slots:
	void devicesWithTelephonyKeysAreRead_data();
	void devicesWithTelephonyKeysAreRead();
	void keysMakeRequestsAsTheCallsAre_data();
	void keysMakeRequestsAsTheCallsAre();
	void readerTellsPressesOfTelephonyKeys();
	void keysActOnTheCallsOfACore();

private:
	QTemporaryDir mDir;
};

void TestHeadset::devicesWithTelephonyKeysAreRead_data() {
	QTest::addColumn<QString>("capabilities");
	QTest::addColumn<bool>("read");
	QTest::newRow("headset: mute, phone and volume")
	    << keyBitmap({KEY_MUTE, KEY_VOLUMEDOWN, KEY_VOLUMEUP, KEY_PHONE, KEY_MICMUTE}) << true;
	QTest::newRow("headset: pick up and hang up") << keyBitmap({KEY_PICKUP_PHONE, KEY_HANGUP_PHONE}) << true;
	QTest::newRow("headset: microphone mute only") << keyBitmap({KEY_MICMUTE}) << true;
	QTest::newRow("speaker: volume only") << keyBitmap({KEY_MUTE, KEY_VOLUMEDOWN, KEY_VOLUMEUP}) << false;
	QTest::newRow("mouse") << keyBitmap({BTN_LEFT, BTN_RIGHT, BTN_MIDDLE}) << false;
	// Typing is not ours to read, whatever else the keyboard offers.
	QTest::newRow("keyboard with a microphone key")
	    << keyBitmap({KEY_ESC, KEY_Q, KEY_A, KEY_Z, KEY_SPACE, KEY_MICMUTE}) << false;
	QTest::newRow("a laptop's keyboard") << "1000000000007 ff9f207ac14057ff febeffdfffefffff fffffffffffffffe" << false;
	QTest::newRow("trailing newline") << keyBitmap({KEY_PHONE}) + "\n" << true;
	QTest::newRow("no keys") << "0" << false;
	QTest::newRow("empty") << "" << false;
	QTest::newRow("not hexadecimal") << "10000 zz 0" << false;
	QTest::newRow("word too long") << "1" + QString(20, '0') << false;
}

void TestHeadset::devicesWithTelephonyKeysAreRead() {
	QFETCH(QString, capabilities);
	QFETCH(bool, read);
	QCOMPARE(internal::HeadsetKeys::offersTelephonyKeys(capabilities.toStdString()), read);
}

void TestHeadset::keysMakeRequestsAsTheCallsAre_data() {
	QTest::addColumn<int>("key");
	QTest::addColumn<bool>("ringing");
	QTest::addColumn<bool>("active");
	QTest::addColumn<int>("request"); // -1: none
	const int none = -1;
	QTest::newRow("pick up, ringing") << KEY_PICKUP_PHONE << true << false << int(Request::Answer);
	QTest::newRow("pick up, ringing in a call") << KEY_PICKUP_PHONE << true << true << int(Request::Answer);
	QTest::newRow("pick up, in a call") << KEY_PICKUP_PHONE << false << true << none;
	QTest::newRow("hang up, in a call") << KEY_HANGUP_PHONE << false << true << int(Request::End);
	QTest::newRow("hang up, ringing in a call") << KEY_HANGUP_PHONE << true << true << int(Request::End);
	QTest::newRow("hang up, ringing") << KEY_HANGUP_PHONE << true << false << int(Request::Reject);
	QTest::newRow("phone, ringing in a call") << KEY_PHONE << true << true << int(Request::Answer);
	QTest::newRow("phone, in a call") << KEY_PHONE << false << true << int(Request::End);
	QTest::newRow("phone, no call") << KEY_PHONE << false << false << none;
	QTest::newRow("microphone, in a call") << KEY_MICMUTE << false << true << int(Request::ToggleMute);
	QTest::newRow("microphone, ringing") << KEY_MICMUTE << true << false << none;
	QTest::newRow("another key") << KEY_VOLUMEUP << true << true << none;
}

void TestHeadset::keysMakeRequestsAsTheCallsAre() {
	QFETCH(int, key);
	QFETCH(bool, ringing);
	QFETCH(bool, active);
	QFETCH(int, request);
	const auto made = internal::HeadsetKeys::requestFor(key, {ringing, active});
	QCOMPARE(made ? int(*made) : -1, request);
}

// Presses of telephony keys, whole or split across writes; releases, repeats, other keys and
// other events pass; the other end closed, the reader is done.
void TestHeadset::readerTellsPressesOfTelephonyKeys() {
	HeadsetPipe pipe;
	QVERIFY(pipe.valid());
	// What is left in the pipe, seen from a second descriptor of its read end.
	const int peek = dup(pipe.readEnd());
	const auto closePeek = qScopeGuard([peek] { close(peek); });
	auto unread = [peek] {
		int bytes = -1;
		return ioctl(peek, FIONREAD, &bytes) == 0 ? bytes : -1;
	};
	std::vector<int> pressed;
	internal::HeadsetReader reader(pipe.take(), "pipe", [&](int code) { pressed.push_back(code); });
	auto events = keyStroke(KEY_MICMUTE);
	events.push_back(inputEvent(EV_KEY, KEY_MICMUTE, 2));
	events.push_back(inputEvent(EV_KEY, KEY_A, 1));
	events.push_back(inputEvent(EV_MSC, MSC_SCAN, KEY_PHONE));
	QVERIFY(pipe.send(events));
	QTRY_COMPARE_WITH_TIMEOUT(pressed, std::vector<int>{KEY_MICMUTE}, 5000);
	// A record in two parts is told once whole.
	const auto split = inputEvent(EV_KEY, KEY_PICKUP_PHONE, 1);
	const auto *bytes = reinterpret_cast<const char *>(&split);
	QVERIFY(pipe.write(bytes, 5));
	QTRY_COMPARE_WITH_TIMEOUT(unread(), 0, 5000);
	QCOMPARE(pressed, std::vector<int>{KEY_MICMUTE});
	QVERIFY(pipe.write(bytes + 5, sizeof split - 5));
	QVERIFY(pipe.press(KEY_PHONE));
	QTRY_COMPARE_WITH_TIMEOUT(pressed, (std::vector<int>{KEY_MICMUTE, KEY_PICKUP_PHONE, KEY_PHONE}), 5000);
	QVERIFY(!reader.gone());
	pipe.closeWriting();
	QTRY_VERIFY_WITH_TIMEOUT(reader.gone(), 5000);
	QCOMPARE(pressed.size(), size_t(3));
}

// The keys reach the listeners of the call they concern: the ringing one, the running one, the
// one being placed; keys that ask nothing of the calls as they are tell nobody, and once the
// detection stops the device is let go.
void TestHeadset::keysActOnTheCallsOfACore() {
	QVERIFY(mDir.isValid());
	Peer alice, bob, carol;
	QVERIFY(alice.start(mDir.path(), "alice"));
	QVERIFY(bob.start(mDir.path(), "bob"));
	QVERIFY(carol.start(mDir.path(), "carol"));
	HeadsetPipe early;
	// Off: the descriptor is refused.
	QVERIFY(!testing::watchHeadsetDevice(bob.core(), early.take(), "headset"));
	HeadsetPipe headset;
	bob.core()->startHidDevicesDetection();
	QVERIFY(testing::watchHeadsetDevice(bob.core(), headset.take(), "headset"));
	auto heard = std::make_shared<HeadsetHeard>();
	auto press = [&](int key) { return headset.press(key); };

	// Alice rings: the microphone key asks nothing of a ringing call, pick up answers it.
	auto fromAlice = alice.call(bob);
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), size_t(1), 5000);
	auto ringing = bob.events->created.back();
	ringing->addListener(heard);
	QVERIFY(press(KEY_MICMUTE));
	QVERIFY(press(KEY_PICKUP_PHONE));
	QTRY_COMPARE_WITH_TIMEOUT(heard->heard, (Heard{{"answer", ringing.get()}}), 5000);

	// Running: the microphone key toggles from what the call has.
	QCOMPARE(ringing->accept(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(ringing->getState(), Call::State::StreamsRunning, 5000);
	QVERIFY(press(KEY_PICKUP_PHONE));
	QVERIFY(press(KEY_MICMUTE));
	QTRY_COMPARE_WITH_TIMEOUT(heard->heard.size(), size_t(2), 5000);
	ringing->setMicrophoneMuted(true);
	QVERIFY(press(KEY_MICMUTE));
	QTRY_COMPARE_WITH_TIMEOUT(
	    heard->heard, (Heard{{"answer", ringing.get()}, {"mute", ringing.get()}, {"unmute", ringing.get()}}), 5000);

	// Carol rings during it: the phone key answers her, hang up ends the running call.
	heard->heard.clear();
	auto fromCarol = carol.call(bob);
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), size_t(2), 5000);
	auto second = bob.events->created.back();
	second->addListener(heard);
	QVERIFY(press(KEY_PHONE));
	QVERIFY(press(KEY_HANGUP_PHONE));
	QTRY_COMPARE_WITH_TIMEOUT(heard->heard, (Heard{{"answer", second.get()}, {"end", ringing.get()}}), 5000);
	bob.core()->terminateAllCalls();
	QTRY_COMPARE_WITH_TIMEOUT(bob.core()->getCallsNb(), 0, 5000);

	// Alone ringing, hang up rejects; a call being placed is ended by it.
	heard->heard.clear();
	auto again = alice.call(bob);
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), size_t(3), 5000);
	auto third = bob.events->created.back();
	third->addListener(heard);
	QVERIFY(press(KEY_HANGUP_PHONE));
	QTRY_COMPARE_WITH_TIMEOUT(heard->heard, (Heard{{"reject", third.get()}}), 5000);
	third->terminate();
	QTRY_COMPARE_WITH_TIMEOUT(bob.core()->getCallsNb(), 0, 5000);
	auto placed = bob.call(carol);
	placed->addListener(heard);
	QTRY_COMPARE_WITH_TIMEOUT(placed->getState(), Call::State::OutgoingRinging, 5000);
	QVERIFY(press(KEY_HANGUP_PHONE));
	QTRY_COMPARE_WITH_TIMEOUT(heard->heard, (Heard{{"reject", third.get()}, {"end", placed.get()}}), 5000);

	// Stopped, the device is closed: the pipe has no reader left.
	bob.core()->stopHidDevicesDetection();
	QVERIFY(!press(KEY_HANGUP_PHONE));
	QCOMPARE(errno, EPIPE);
	// Started again, it reads anew.
	bob.core()->startHidDevicesDetection();
	HeadsetPipe next;
	QVERIFY(testing::watchHeadsetDevice(bob.core(), next.take(), "headset"));
	QVERIFY(next.press(KEY_HANGUP_PHONE));
	QTRY_COMPARE_WITH_TIMEOUT(heard->heard.size(), size_t(3), 5000);
	QCOMPARE(heard->heard.back(), std::pair(std::string("end"), placed.get()));
	// A name is read once; once its device is gone, another device may take it.
	QVERIFY(!testing::watchHeadsetDevice(bob.core(), HeadsetPipe().take(), "headset"));
	next.closeWriting();
	HeadsetPipe replugged;
	// Asked until the old reader has seen its end; once taken, the name is not asked for again.
	bool watched = false;
	QTRY_VERIFY_WITH_TIMEOUT(
	    watched || (watched = testing::watchHeadsetDevice(bob.core(), dup(replugged.readEnd()), "headset")), 5000);
	QVERIFY(replugged.press(KEY_HANGUP_PHONE));
	QTRY_COMPARE_WITH_TIMEOUT(heard->heard.size(), size_t(4), 5000);
	QCOMPARE(heard->heard.back(), std::pair(std::string("end"), placed.get()));
	bob.core()->stopHidDevicesDetection();
}

QTEST_GUILESS_MAIN(TestHeadset)
#include "tst_vantrope_headset.moc"
