/*
 * Runs real cores in one process and has them call and message each other over the loopback
 * addresses, checking in the kernel's socket tables which families they listen on. Each test takes
 * a fresh folder, starts its peers there and follows them through the events they record. Calls
 * are told apart by their place in the callee's list of created calls, so their order within a
 * test matters. The last test places no call: it stores a contact and reads it back after a
 * restart.
 */
#include <QTest>
#include <algorithm>

#include "CallFixtures.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/Vcard.h"

using namespace vantrope;
using namespace callfixtures;

namespace {
// Looks only in the kernel's IPv6 tables, so an IPv4 socket on the same port does not count.
bool listensOverIpv6(quint16 port, bool tcp) {
	return testpeers::portTakenIn({tcp ? "/proc/net/tcp6" : "/proc/net/udp6"}, port, tcp);
}

std::shared_ptr<Call> invite(const Peer &from, const QString &uri) {
	return from.core()->inviteAddress(Factory::get()->createAddress(uri.toStdString()));
}

// Answers the `index`th call `callee` was offered and waits until the tone flows both ways.
void answerAndHear(Peer &callee, size_t index, const std::shared_ptr<Call> &outgoing, CallStats::AddressFamily family) {
	// The index counts from zero over all calls since the callee's events began: index 1 waits for
	// exactly two created calls. One call too many fails the wait as well.
	QTRY_COMPARE_WITH_TIMEOUT(callee.events->created.size(), index + 1, 5000);
	const auto incoming = callee.events->created[index];
	QCOMPARE(incoming->accept(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::StreamsRunning, 5000);
	// The callee is judged by the level it plays, the caller by the packets it received, at least
	// 21.
	QTRY_VERIFY_WITH_TIMEOUT(incoming->getAudioStats()->getPlaybackPeak() > -30.f, 5000);
	QTRY_VERIFY_WITH_TIMEOUT(outgoing->getAudioStats()->getRtpPacketsReceived() > 20, 5000);
	QCOMPARE(incoming->getAudioStats()->getIpFamilyOfRemote(), family);
	QCOMPARE(outgoing->getAudioStats()->getIpFamilyOfRemote(), family);
	QCOMPARE(outgoing->terminate(), 0);
	// Waiting for the release keeps this call from overlapping with the next one.
	QTRY_COMPARE_WITH_TIMEOUT(incoming->getState(), Call::State::Released, 5000);
}
} // namespace

// Two of our cores over the IPv6 loopback, and the switch that lets a core use it.
class TestIpv6 : public QObject {
	Q_OBJECT

private slots:
	// Qt Test runs this once before the first test. The tone file must exist before any peer
	// starts with toneSection(), which names its path.
	void initTestCase() {
		QVERIFY(mDir.isValid());
		QVERIFY(writeToneWav(mDir.path() + "/tone.wav"));
	}
	void callAndMessageOverIpv6();
	void switchedOffRefusesIpv6UntilTheNextStart();
	void contactWithAnIpv6AddressIsKept();

private:
	QString toneSection() const { return QString("[sound]\nnull_capture_wav=%1/tone.wav\n").arg(mDir.path()); }
	QTemporaryDir mDir;
	int mRun = 0;
	// Every call moves on to a new folder, run1, then run2, so a test whose peers share one keeps
	// the result.
	QString folder() { return mDir.path() + "/run" + QString::number(++mRun); }
};

void TestIpv6::callAndMessageOverIpv6() {
	const QString base = folder();
	// Chosen beforehand because both bob's settings and the address alice dials over TCP need it.
	const quint16 bobTcp = testpeers::freePort();
	Peer alice, bob;
	alice.ipv6 = bob.ipv6 = true;
	QVERIFY(alice.start(base, "alice", toneSection() + "[sip]\nsip_tcp_port=-1\n"));
	QVERIFY(bob.start(base, "bob", toneSection() + QString("[sip]\nsip_tcp_port=%1\n").arg(bobTcp)));
	// Both families listen, over UDP and TCP.
	QVERIFY(listensOverIpv6(bob.port, false));
	QVERIFY(listensOverIpv6(bobTcp, true));
	QVERIFY(testpeers::portTakenIn({"/proc/net/udp"}, bob.port, false));

	const auto outgoing = invite(alice, bob.uri6());
	QVERIFY(outgoing);
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), size_t(1), 5000);
	// The caller comes as its IPv6 address, brackets and port in place.
	const auto caller = bob.events->created.front()->getRemoteAddress();
	// The domain is held without brackets; they come back only when the whole address is written
	// out.
	QCOMPARE(caller->getDomain(), std::string("::1"));
	QCOMPARE(caller->getPort(), int(alice.port));
	QCOMPARE(caller->asStringUriOnly(), alice.uri6().toStdString());
	answerAndHear(bob, 0, outgoing, CallStats::AddressFamily::Inet6);
	// Over TCP as well.
	answerAndHear(bob, 1, invite(alice, QString("sip:bob@[::1]:%1;transport=tcp").arg(bobTcp)),
	              CallStats::AddressFamily::Inet6);

	// A message to bob's IPv6 address, and the answer back to alice's.
	const auto message = basicChatRoom(alice.core(), bob.uri6().toStdString())->createMessageFromUtf8("over IPv6");
	message->send();
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->received.size(), size_t(1), 5000);
	QTRY_COMPARE_WITH_TIMEOUT(message->getState(), ChatMessage::State::DeliveredToUser, 5000);
	// The answer goes through the room the message arrived in, so its peer address decides whether
	// it reaches alice.
	const auto bobRoom = bob.events->received.front()->getChatRoom();
	QCOMPARE(bobRoom->getPeerAddress()->asStringUriOnly(), alice.uri6().toStdString());
	bobRoom->createMessageFromUtf8("back")->send();
	QTRY_COMPARE_WITH_TIMEOUT(alice.events->received.size(), size_t(1), 5000);
}

void TestIpv6::switchedOffRefusesIpv6UntilTheNextStart() {
	const QString base = folder();
	Peer alice, bob;
	bob.ipv6 = true;
	QVERIFY(alice.start(base, "alice", toneSection()));
	QVERIFY(bob.start(base, "bob", toneSection()));
	// Alice was started without asking for IPv6, and her port must be missing from the IPv6 table.
	QVERIFY(!listensOverIpv6(alice.port, false));

	// Refused on the spot, saying why; bob hears of it never: his first call is the IPv4 one.
	const auto refused = invite(alice, bob.uri6());
	// A refused call is still returned as an object; the refusal shows in the states it passes
	// through until it is released.
	QVERIFY(refused);
	QTRY_COMPARE_WITH_TIMEOUT(refused->getState(), Call::State::Released, 5000);
	const auto &states = alice.events->states;
	const auto error = std::find(states.begin(), states.end(), Call::State::Error);
	QVERIFY(error != states.end());
	// States and messages are recorded side by side, so the place of the first Error finds its
	// text: an Error at index 2 has its reason in message 2.
	const std::string said = alice.events->stateMessages[size_t(error - states.begin())];
	QVERIFY2(said.find("IPv6 is turned off") != std::string::npos, said.c_str());
	// Index 0 expects one created call at bob's, so had the refused one reached him, there would
	// be two and this would fail.
	answerAndHear(bob, 0, invite(alice, bob.uri()), CallStats::AddressFamily::Inet);
	QCOMPARE(bob.events->created.front()->getRemoteAddress()->getDomain(), std::string("127.0.0.1"));

	// The switch is a setting: its sockets follow at the next start, either way.
	alice.core()->enableIpv6(true);
	QVERIFY(alice.core()->ipv6Enabled());
	// The setting already reads as on, while the sockets are still those of the last start.
	QVERIFY(!listensOverIpv6(alice.port, false));
	QVERIFY(alice.restart());
	QVERIFY(listensOverIpv6(alice.port, false));
	// Bob was not restarted and his list goes on, hence index 1.
	answerAndHear(bob, 1, invite(alice, bob.uri6()), CallStats::AddressFamily::Inet6);
	alice.core()->enableIpv6(false);
	QVERIFY(alice.restart());
	QVERIFY(!listensOverIpv6(alice.port, false));
	QVERIFY(testpeers::portTakenIn({"/proc/net/udp"}, alice.port, false));
}

void TestIpv6::contactWithAnIpv6AddressIsKept() {
	Peer peer;
	// IPv6 is not asked for here: keeping such an address does not depend on the switch.
	QVERIFY(peer.start(folder(), "keeper"));
	auto list = peer.core()->createFriendList();
	list->setDisplayName("app_friends");
	peer.core()->addFriendList(list);
	auto bob = peer.core()->createFriend();
	bob->setName("Bob");
	bob->addAddress(Factory::get()->createAddress("\"Bob\" <sip:bob@[2001:db8::1]:5070>"));
	QCOMPARE(list->addFriend(bob), 0);

	// After the restart the contact has to come from what was stored.
	QVERIFY(peer.restart());
	const std::string uri = "sip:bob@[2001:db8::1]:5070";
	// Looked up by the bare address, without the display name it was saved with.
	const auto read = peer.core()->findFriend(Factory::get()->createAddress(uri));
	QVERIFY(read);
	const auto address = read->getAddress();
	// In the text only the brackets part the address's last group from the port, so both are
	// checked separately before the whole.
	QCOMPARE(address->getDomain(), std::string("2001:db8::1"));
	QCOMPARE(address->getPort(), 5070);
	QCOMPARE(address->asStringUriOnly(), uri);
	const std::string card = read->getVcard()->asVcard4String();
	QVERIFY2(card.find("sip:bob@[2001:db8::1]:5070") != std::string::npos, card.c_str());
}

QTEST_GUILESS_MAIN(TestIpv6)
#include "tst_vantrope_ipv6.moc"
