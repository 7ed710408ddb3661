#include <QTest>
#include <cmath>
#include <set>

#include "CallFixtures.h"
#include "Kamailio.h"
#include "MediaRelay.h"
#include "vantrope/Config.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendDevice.h"
#include "vantrope/FriendList.h"
#include "vantrope/zrtp/ZrtpMessage.h"

using namespace vantrope;
using namespace callfixtures;
using mediarelay::MediaRelay;
using mediarelay::Toward;

namespace {
// What a call tells about its encryption, and the states it went through.
struct SecurityEvents : CallListener {
	std::vector<std::pair<bool, std::string>> changes; // on, the whole SAS
	std::vector<bool> verdicts;
	std::vector<Call::State> states;
	void onStateChanged(const std::shared_ptr<Call> &, Call::State state, const std::string &) override {
		states.push_back(state);
	}
	bool saw(Call::State state) const { return std::find(states.begin(), states.end(), state) != states.end(); }
	void onEncryptionChanged(const std::shared_ptr<Call> &, bool on, const std::string &token) override {
		changes.emplace_back(on, token);
	}
	void onAuthenticationTokenVerified(const std::shared_ptr<Call> &, bool verified) override {
		verdicts.push_back(verified);
	}
};

// A call from alice to bob, answered, with the encryption events of both ends.
struct SecureCall {
	std::shared_ptr<Call> outgoing;
	std::shared_ptr<Call> incoming;
	std::shared_ptr<SecurityEvents> aliceSide = std::make_shared<SecurityEvents>();
	std::shared_ptr<SecurityEvents> bobSide = std::make_shared<SecurityEvents>();
};

MediaEncryption inForce(const std::shared_ptr<Call> &call) {
	return call->getCurrentParams()->getMediaEncryption();
}

// Places the call (to `target`, bob's address or a relay's) and has bob answer; both ends stream.
void answeredCall(Peer &alice, Peer &bob, MediaEncryption encryption, const std::string &target, SecureCall &call) {
	auto params = alice.core()->createCallParams(nullptr);
	params->setMediaEncryption(encryption);
	const size_t before = bob.events->created.size();
	call.outgoing = alice.core()->inviteAddressWithParams(Factory::get()->createAddress(target), params);
	QVERIFY(call.outgoing);
	call.outgoing->addListener(call.aliceSide);
	QTRY_COMPARE_WITH_TIMEOUT(bob.events->created.size(), before + 1, 5000);
	call.incoming = bob.events->created.back();
	call.incoming->addListener(call.bobSide);
	QTRY_COMPARE_WITH_TIMEOUT(call.incoming->getState(), Call::State::IncomingReceived, 5000);
	QCOMPARE(call.incoming->accept(), 0);
	// Seen by the listeners: a call cut off by its security may have ended before the test looks.
	QTRY_VERIFY_WITH_TIMEOUT(call.aliceSide->saw(Call::State::StreamsRunning), 5000);
	QTRY_VERIFY_WITH_TIMEOUT(call.bobSide->saw(Call::State::StreamsRunning), 5000);
}

// Both ends have their keys.
void securedBothEnds(SecureCall &call, MediaEncryption encryption) {
	QTRY_COMPARE_WITH_TIMEOUT(call.aliceSide->changes.size(), size_t(1), 10000);
	QTRY_COMPARE_WITH_TIMEOUT(call.bobSide->changes.size(), size_t(1), 10000);
	QVERIFY(call.aliceSide->changes.front().first);
	QVERIFY(call.bobSide->changes.front().first);
	QCOMPARE(inForce(call.outgoing), encryption);
	QCOMPARE(inForce(call.incoming), encryption);
}

// The same, with both ends' keys in force.
void securedCall(Peer &alice, Peer &bob, MediaEncryption encryption, const std::string &target, SecureCall &call) {
	answeredCall(alice, bob, encryption, target, call);
	if (!QTest::currentTestFailed()) securedBothEnds(call, encryption);
}

void hangUp(SecureCall &call) {
	if (call.outgoing->getState() != Call::State::Released) call.outgoing->terminate();
	QTRY_COMPARE_WITH_TIMEOUT(call.outgoing->getState(), Call::State::Released, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(call.incoming->getState(), Call::State::Released, 5000);
}

void onlyPcmu(Peer &peer) {
	for (const auto &payload : peer.core()->getAudioPayloadTypes())
		payload->enable(payload->getMimeType() == "PCMU");
}

int16_t fromUlaw(uint8_t byte) {
	byte = static_cast<uint8_t>(~byte);
	int magnitude = (((byte & 0x0F) << 3) + 0x84) << ((byte & 0x70) >> 4);
	return static_cast<int16_t>(byte & 0x80 ? 0x84 - magnitude : magnitude - 0x84);
}

// How much of a 20 ms PCMU frame's energy is at 440 Hz (Goertzel): near 1 for
// the test tone, near 2/160 for noise such as ciphertext.
double toneShare(const QByteArray &payload) {
	const int samples = 160;
	const double coefficient = 2 * std::cos(2 * M_PI * 440 / 8000);
	double previous = 0, beforePrevious = 0, energy = 0;
	for (int i = 0; i < samples; ++i) {
		const double x = fromUlaw(static_cast<uint8_t>(payload[i]));
		energy += x * x;
		const double s = x + coefficient * previous - beforePrevious;
		beforePrevious = previous;
		previous = s;
	}
	const double power =
	    previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
	return energy > 0 ? 2 * power / (samples * energy) : 0;
}

// The PCMU audio datagrams a relay saw, told apart: the tone as it is, or
// ciphertext carrying an authentication tag.
struct Wire {
	int plain = 0;
	int encrypted = 0;
	int other = 0;
	void look(const QByteArray &datagram) {
		const auto byte = [&](int i) { return static_cast<uint8_t>(datagram[i]); };
		if (datagram.size() < 12 || (byte(0) & 0xC0) != 0x80 || (byte(1) & 0x7F) != 0) return; // not PCMU RTP
		const int header = 12 + 4 * (byte(0) & 0x0F);
		const QByteArray payload = datagram.mid(header);
		if (payload.size() < 160) return;
		const double share = toneShare(payload);
		if (payload.size() == 160 && share > 0.5)
			++plain;
		else if (payload.size() > 160 && share < 0.2)
			++encrypted;
		else
			++other;
	}
	int total() const { return plain + encrypted + other; }
};

// Starts the counts of both wires afresh, once what was in flight has passed, and waits for 25 audio datagrams each
// way.
void countAfresh(Wire &one, Wire &other) {
	for (int round = 0; round < 2; ++round) {
		one = other = Wire();
		QTRY_VERIFY_WITH_TIMEOUT(one.total() >= 10 && other.total() >= 10, 5000);
	}
	QTRY_VERIFY_WITH_TIMEOUT(one.total() >= 25 && other.total() >= 25, 5000);
}

// Every audio datagram both wires saw was ciphertext.
void allEncrypted(const Wire &one, const Wire &other) {
	for (const Wire *wire : {&one, &other}) {
		QCOMPARE(wire->other, 0);
		QCOMPARE(wire->plain, 0);
		QCOMPARE(wire->encrypted, wire->total());
	}
}

// A relay that counts the audio each way crosses it.
struct WatchedRelay {
	MediaRelay relay;
	Wire toCallee;
	Wire toCaller;
	bool start(quint16 calleeSipPort, bool recordRoute = false) {
		relay.recordRoute = recordRoute;
		relay.onMedia = [this](const QByteArray &datagram, Toward toward) {
			(toward == Toward::Callee ? toCallee : toCaller).look(datagram);
			return true;
		};
		return relay.start(calleeSipPort);
	}
	std::string uri(const char *user) const {
		return QString("sip:%1@127.0.0.1:%2").arg(user).arg(relay.sipPort()).toStdString();
	}
};

// One row for each kind of media encryption, in the column `name`.
void encryptedRows(const char *name) {
	QTest::addColumn<int>(name);
	QTest::newRow("srtp") << int(MediaEncryption::SRTP);
	QTest::newRow("zrtp") << int(MediaEncryption::ZRTP);
	QTest::newRow("dtls") << int(MediaEncryption::DTLS);
}

QByteArray framed(uint16_t sequence, const zrtp::Bytes &message) {
	const zrtp::Bytes packet = zrtp::framePacket(sequence, 0x1234, message);
	return QByteArray(reinterpret_cast<const char *>(packet.data()), qsizetype(packet.size()));
}
} // namespace

// Encrypted calls between two of our cores: what crosses the wire, the ZRTP
// tokens and their verification, and what a man in the middle cannot do.
class TestCallSecurity : public QObject {
	Q_OBJECT

private slots:
	void initTestCase() {
		QVERIFY(mDir.isValid());
		QVERIFY(writeToneWav(mDir.path() + "/tone.wav"));
	}
	void mediaIsEncryptedOnTheWire_data();
	void mediaIsEncryptedOnTheWire();
	void zrtpTokensAreComparedAndRemembered();
	void contactDevicesFollowTheTokenVerdicts();
	void dtlsPeerUnlikeItsFingerprintIsCutOff();
	void forgedZrtpPacketsAreIgnored();
	void zrtpThatCannotFinishMeetsTheMandatorySwitch_data();
	void zrtpThatCannotFinishMeetsTheMandatorySwitch();
	void mandatoryEncryptionRefusesPlainOffers_data();
	void mandatoryEncryptionRefusesPlainOffers();
	void holdAndResumeKeepTheProtection_data();
	void holdAndResumeKeepTheProtection();
	void blindTransferKeepsTheProtection();

private:
	QTemporaryDir mDir;
	int mRun = 0;
	QString folder() { return mDir.path() + "/run" + QString::number(++mRun); }
	QString tone() const { return QString("[sound]\nnull_capture_wav=%1/tone.wav\n").arg(mDir.path()); }
};

void TestCallSecurity::mediaIsEncryptedOnTheWire_data() {
	QTest::addColumn<int>("encryption");
	// The callee's own choice, made mandatory; any encryption the caller offers meets it.
	QTest::addColumn<int>("calleeDefault");
	QTest::newRow("plain") << int(MediaEncryption::None) << int(MediaEncryption::None);
	QTest::newRow("srtp") << int(MediaEncryption::SRTP) << int(MediaEncryption::ZRTP);
	QTest::newRow("zrtp") << int(MediaEncryption::ZRTP) << int(MediaEncryption::DTLS);
	QTest::newRow("dtls") << int(MediaEncryption::DTLS) << int(MediaEncryption::SRTP);
}

void TestCallSecurity::mediaIsEncryptedOnTheWire() {
	QFETCH(int, encryption);
	QFETCH(int, calleeDefault);
	const auto wanted = static_cast<MediaEncryption>(encryption);
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice", tone()));
	QVERIFY(bob.start(base, "bob", tone()));
	onlyPcmu(alice);
	bob.core()->setMediaEncryption(static_cast<MediaEncryption>(calleeDefault));
	bob.core()->setMediaEncryptionMandatory(wanted != MediaEncryption::None);
	QTRY_VERIFY_WITH_TIMEOUT(!bob.core()->getConfig()->isDirty(), 5000);

	WatchedRelay watched;
	QVERIFY(watched.start(bob.port));
	Wire &toBob = watched.toCallee, &toAlice = watched.toCaller;
	SecureCall call;
	answeredCall(alice, bob, wanted, watched.uri("bob"), call);
	if (QTest::currentTestFailed()) return;
	QCOMPARE(call.incoming->getParams()->getMediaEncryption(), wanted);
	if (wanted != MediaEncryption::None) {
		securedBothEnds(call, wanted);
		if (QTest::currentTestFailed()) return;
	}
	// Counted from when both ends hold their keys.
	countAfresh(toBob, toAlice);
	if (QTest::currentTestFailed()) return;
	if (wanted != MediaEncryption::None)
		allEncrypted(toBob, toAlice);
	else
		for (const Wire *wire : {&toBob, &toAlice})
			QCOMPARE(wire->plain, wire->total());
	// Decrypted, the tone is heard at both ends.
	QTRY_VERIFY_WITH_TIMEOUT(call.incoming->getAudioStats()->getPlaybackPeak() > -30.f, 5000);
	QTRY_VERIFY_WITH_TIMEOUT(call.outgoing->getAudioStats()->getPlaybackPeak() > -30.f, 5000);
	QCOMPARE(inForce(call.outgoing), wanted);
	hangUp(call);
}

void TestCallSecurity::zrtpTokensAreComparedAndRemembered() {
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice"));
	QVERIFY(bob.start(base, "bob"));
	const QString aliceCache = alice.folder + "/zidcache", bobCache = bob.folder + "/zidcache";
	alice.core()->setZrtpSecretsFile(aliceCache.toStdString());
	bob.core()->setZrtpSecretsFile(bobCache.toStdString());
	// Bob's secrets before he ever met alice: put back later, they no longer match hers.
	QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(bobCache), 5000);
	QVERIFY(QFile::copy(bobCache, base + "/bob-fresh-zidcache"));

	SecureCall first;
	securedCall(alice, bob, MediaEncryption::ZRTP, bob.uri().toStdString(), first);
	if (QTest::currentTestFailed()) return;
	// One SAS on both ends; each reads one half aloud and picks the other's among four choices.
	const std::string sas = first.aliceSide->changes.front().second;
	QCOMPARE(sas.size(), size_t(4));
	QCOMPARE(first.bobSide->changes.front().second, sas);
	const std::string aliceReads = first.outgoing->getLocalAuthenticationToken();
	const std::string bobReads = first.incoming->getLocalAuthenticationToken();
	QCOMPARE((std::set<std::string>{aliceReads, bobReads}), (std::set<std::string>{sas.substr(0, 2), sas.substr(2)}));
	QVERIFY(aliceReads != bobReads || sas.substr(0, 2) == sas.substr(2));
	for (const auto &[call, peerReads] : {std::pair{first.outgoing, bobReads}, std::pair{first.incoming, aliceReads}}) {
		const auto choices = call->getRemoteAuthenticationTokens();
		QCOMPARE(choices.size(), size_t(4));
		QCOMPARE(std::set<std::string>(choices.begin(), choices.end()).size(), size_t(4));
		QCOMPARE(std::count(choices.begin(), choices.end(), peerReads), 1);
		QVERIFY(!call->getAuthenticationTokenVerified());
		QVERIFY(!call->getZrtpCacheMismatchFlag());
		const auto stats = call->getAudioStats();
		QCOMPARE(stats->getZrtpCipherAlgo(), std::string("AES-128"));
		QCOMPARE(stats->getZrtpKeyAgreementAlgo(), std::string("X25519"));
		QCOMPARE(stats->getZrtpHashAlgo(), std::string("SHA-256"));
		QCOMPARE(stats->getZrtpAuthTagAlgo(), std::string("HMAC-SHA1-80"));
		QCOMPARE(stats->getZrtpSasAlgo(), std::string("Base32"));
		QVERIFY(!stats->isZrtpKeyAgreementAlgoPostQuantum());
	}
	// The names stay in the statistics reported from then on.
	const auto reported = first.outgoing->getAudioStats();
	QTRY_VERIFY_WITH_TIMEOUT(first.outgoing->getAudioStats() != reported, 5000);
	QCOMPARE(first.outgoing->getAudioStats()->getZrtpKeyAgreementAlgo(), std::string("X25519"));

	// Bob first says none matches, then picks right; alice picks right.
	first.incoming->checkAuthenticationTokenSelected(" ");
	QTRY_COMPARE_WITH_TIMEOUT(first.bobSide->verdicts, std::vector<bool>{false}, 5000);
	QVERIFY(!first.incoming->getAuthenticationTokenVerified());
	first.incoming->checkAuthenticationTokenSelected(aliceReads);
	first.outgoing->checkAuthenticationTokenSelected(bobReads);
	QTRY_COMPARE_WITH_TIMEOUT(first.bobSide->verdicts, (std::vector<bool>{false, true}), 5000);
	QTRY_COMPARE_WITH_TIMEOUT(first.aliceSide->verdicts, std::vector<bool>{true}, 5000);
	QVERIFY(first.outgoing->getAuthenticationTokenVerified());
	QVERIFY(first.incoming->getAuthenticationTokenVerified());
	hangUp(first);

	// Both cores start again: the next call is verified from its start.
	QVERIFY(alice.restart());
	QVERIFY(bob.restart());
	SecureCall second;
	securedCall(alice, bob, MediaEncryption::ZRTP, bob.uri().toStdString(), second);
	if (QTest::currentTestFailed()) return;
	QVERIFY(second.outgoing->getAuthenticationTokenVerified());
	QVERIFY(second.incoming->getAuthenticationTokenVerified());
	QVERIFY(!second.outgoing->getZrtpCacheMismatchFlag());
	hangUp(second);

	// Bob's cache replaced by one that never knew alice: hers no longer matches, and nothing is verified.
	bob.core()->stop();
	QVERIFY(QFile::remove(bobCache));
	QVERIFY(QFile::copy(base + "/bob-fresh-zidcache", bobCache));
	QVERIFY(bob.restart());
	SecureCall third;
	securedCall(alice, bob, MediaEncryption::ZRTP, bob.uri().toStdString(), third);
	if (QTest::currentTestFailed()) return;
	QVERIFY(third.outgoing->getZrtpCacheMismatchFlag());
	QVERIFY(!third.incoming->getZrtpCacheMismatchFlag());
	QVERIFY(!third.outgoing->getAuthenticationTokenVerified());
	QVERIFY(!third.incoming->getAuthenticationTokenVerified());
	hangUp(third);
}

// Through a real proxy: the contact's device is the one that answered, and Verify calls it directly.
void TestCallSecurity::contactDevicesFollowTheTokenVerdicts() {
	const QString base = folder();
	testpeers::Kamailio proxy;
	const QString error = proxy.start(base + "/kamailio");
	QVERIFY2(error.isEmpty(), qPrintable(error));
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice", proxy.peerSettings()));
	QVERIFY(bob.start(base, "bob", proxy.peerSettings()));
	for (Peer *peer : {&alice, &bob}) {
		peer->core()->setZrtpSecretsFile((peer->folder + "/zidcache").toStdString());
		auto account = proxy.registerPeer(*peer, "udp");
		QVERIFY(account);
		QTRY_COMPARE_WITH_TIMEOUT(account->getState(), RegistrationState::Ok, 10000);
	}
	// Bob's software, as his core names itself in what it sends.
	const std::string bobAgent = bob.core()->getUserAgent();
	QVERIFY(!bobAgent.empty());
	const auto bobAddress = Factory::get()->createAddress("sip:bob@127.0.0.1");
	auto list = alice.core()->createFriendList();
	list->setDisplayName("contacts");
	alice.core()->addFriendList(list);
	auto contact = alice.core()->createFriend();
	contact->setName("Bob");
	contact->addAddress(bobAddress);
	QCOMPARE(list->addFriend(contact), 0);
	QVERIFY(contact->getDevices().empty());

	// A call through the proxy: bob's device is known, encrypted but not verified.
	SecureCall first;
	securedCall(alice, bob, MediaEncryption::ZRTP, bobAddress->asString(), first);
	if (QTest::currentTestFailed()) return;
	hangUp(first);
	auto devices = contact->getDevices();
	QCOMPARE(devices.size(), size_t(1));
	const auto device = devices.front()->getAddress();
	QVERIFY(device);
	QCOMPARE(device->asStringUriOnly(), bob.uri().toStdString());
	QCOMPARE(devices.front()->getDisplayName(), bobAgent);
	QCOMPARE(devices.front()->getSecurityLevel(), SecurityLevel::EndToEndEncrypted);
	QCOMPARE(contact->getSecurityLevel(), SecurityLevel::EndToEndEncrypted);

	// Verify: a ZRTP call to the device itself; a rejected token leaves it unverified, a confirmed one trusts it.
	SecureCall check;
	securedCall(alice, bob, MediaEncryption::ZRTP, devices.front()->getAddress()->asString(), check);
	if (QTest::currentTestFailed()) return;
	check.outgoing->checkAuthenticationTokenSelected(" ");
	QTRY_COMPARE_WITH_TIMEOUT(check.aliceSide->verdicts, std::vector<bool>{false}, 5000);
	QCOMPARE(contact->getSecurityLevelForAddress(device), SecurityLevel::EndToEndEncrypted);
	check.outgoing->checkAuthenticationTokenSelected(check.incoming->getLocalAuthenticationToken());
	QTRY_COMPARE_WITH_TIMEOUT(check.aliceSide->verdicts, (std::vector<bool>{false, true}), 5000);
	QCOMPARE(contact->getSecurityLevelForAddress(device), SecurityLevel::EndToEndEncryptedAndVerified);
	hangUp(check);
	// Still one device: the call to its own address is the same device of the same contact.
	QCOMPARE(contact->getDevices().size(), size_t(1));

	// After a restart the record comes from the store and the trust from the secrets file.
	QVERIFY(alice.restart());
	const auto restored = alice.core()->findFriend(bobAddress);
	QVERIFY(restored);
	devices = restored->getDevices();
	QCOMPARE(devices.size(), size_t(1));
	QCOMPARE(devices.front()->getAddress()->asStringUriOnly(), bob.uri().toStdString());
	QCOMPARE(devices.front()->getDisplayName(), bobAgent);
	QCOMPARE(devices.front()->getSecurityLevel(), SecurityLevel::EndToEndEncryptedAndVerified);
	QCOMPARE(restored->getSecurityLevel(), SecurityLevel::EndToEndEncryptedAndVerified);
}

void TestCallSecurity::dtlsPeerUnlikeItsFingerprintIsCutOff() {
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice", tone()));
	QVERIFY(bob.start(base, "bob"));
	MediaRelay relay;
	QVERIFY(relay.start(bob.port));
	// Bob is told another certificate than the one alice shows.
	relay.tamperSdp = [](const QByteArray &sdp, Toward toward) {
		if (toward != Toward::Callee) return sdp;
		QByteArray changed = sdp;
		const qsizetype at = changed.indexOf("sha-256 ") + 8;
		changed[at] = changed[at] == 'A' ? 'B' : 'A';
		return changed;
	};
	SecureCall call;
	answeredCall(alice, bob, MediaEncryption::DTLS, QString("sip:bob@127.0.0.1:%1").arg(relay.sipPort()).toStdString(),
	             call);
	if (QTest::currentTestFailed()) return;
	QTRY_COMPARE_WITH_TIMEOUT(call.incoming->getState(), Call::State::Released, 10000);
	QVERIFY(bob.events->saw(Call::State::Error));
	QCOMPARE(call.incoming->getReason(), Reason::NotAcceptable);
	QTRY_COMPARE_WITH_TIMEOUT(call.outgoing->getState(), Call::State::Released, 5000);
	// Bob never took the keys, nor played a sound of alice's.
	QVERIFY(call.bobSide->changes.empty());
	QCOMPARE(inForce(call.incoming), MediaEncryption::None);
	QCOMPARE(call.incoming->getAudioStats()->getRtpPacketsReceived(), uint64_t(0));
}

void TestCallSecurity::forgedZrtpPacketsAreIgnored() {
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice", tone()));
	QVERIFY(bob.start(base, "bob", tone()));
	MediaRelay relay;
	QVERIFY(relay.start(bob.port));
	// During the exchange each ZRTP packet is preceded by a cut copy and a copy with a broken checksum.
	std::map<QByteArray, QByteArray> seen; // the last packet of each message type
	relay.onMedia = [&](const QByteArray &datagram, Toward toward) {
		const QByteArray type = mediarelay::zrtpType(datagram);
		if (type.isEmpty()) return true;
		seen[type] = datagram;
		relay.inject(datagram.left(datagram.size() / 2), toward);
		QByteArray damaged = datagram;
		damaged[20] = char(damaged[20] ^ 0x40);
		relay.inject(damaged, toward);
		return true;
	};
	SecureCall call;
	securedCall(alice, bob, MediaEncryption::ZRTP, QString("sip:bob@127.0.0.1:%1").arg(relay.sipPort()).toStdString(),
	            call);
	if (QTest::currentTestFailed()) return;
	const std::string sas = call.aliceSide->changes.front().second;
	QCOMPARE(call.bobSide->changes.front().second, sas);
	relay.onMedia = nullptr;

	// Once secure, well-framed forgeries: replays, a Confirm whose MAC no longer
	// holds, an Error and a GoClear nobody authenticated.
	QVERIFY(seen.count("Confirm1") && seen.count("Commit  "));
	std::vector<QByteArray> forged = {seen["Hello   "], seen["Commit  "], seen["DHPart1 "], seen["Confirm1"],
	                                  seen["Confirm2"]};
	const auto confirm = zrtp::unframePacket(zrtp::ByteView(
	    reinterpret_cast<const uint8_t *>(seen["Confirm1"].constData()), size_t(seen["Confirm1"].size())));
	QVERIFY(confirm);
	zrtp::Bytes badMac(confirm->message.begin(), confirm->message.end());
	badMac[40] ^= 0x01;
	forged.push_back(framed(1000, badMac));
	forged.push_back(framed(1001, zrtp::ErrorMessage{zrtp::ErrorCode::CriticalSoftwareError}.encode()));
	zrtp::Bytes goClear = {0x50, 0x5a, 0x00, 0x05, 'G', 'o', 'C', 'l', 'e', 'a', 'r', ' '};
	goClear.resize(20, 0);
	forged.push_back(framed(1002, goClear));
	for (const QByteArray &packet : forged) {
		QVERIFY(!packet.isEmpty());
		relay.inject(packet, Toward::Caller);
		relay.inject(packet, Toward::Callee);
	}
	// The call goes on, encrypted as before: more audio arrives, and nothing was told of a change.
	const uint64_t heard = call.incoming->getAudioStats()->getRtpPacketsReceived();
	QTRY_VERIFY_WITH_TIMEOUT(call.incoming->getAudioStats()->getRtpPacketsReceived() > heard + 25, 5000);
	const uint64_t heardByAlice = call.outgoing->getAudioStats()->getRtpPacketsReceived();
	QTRY_VERIFY_WITH_TIMEOUT(call.outgoing->getAudioStats()->getRtpPacketsReceived() > heardByAlice + 25, 5000);
	QCOMPARE(call.outgoing->getState(), Call::State::StreamsRunning);
	QCOMPARE(call.incoming->getState(), Call::State::StreamsRunning);
	QCOMPARE(call.aliceSide->changes.size(), size_t(1));
	QCOMPARE(call.bobSide->changes.size(), size_t(1));
	QCOMPARE(inForce(call.outgoing), MediaEncryption::ZRTP);
	QVERIFY(call.incoming->getAudioStats()->getPlaybackPeak() > -30.f);
	hangUp(call);
}

void TestCallSecurity::zrtpThatCannotFinishMeetsTheMandatorySwitch_data() {
	QTest::addColumn<bool>("mandatory");
	// Every ZRTP packet lost, or the caller's Hello unlike the hash its SDP announced.
	QTest::addColumn<bool>("helloAltered");
	QTest::newRow("mandatory: the call ends") << true << false;
	QTest::newRow("optional: the media stays in the clear") << false << false;
	QTest::newRow("a Hello other than announced: the call ends") << true << true;
}

void TestCallSecurity::zrtpThatCannotFinishMeetsTheMandatorySwitch() {
	QFETCH(bool, mandatory);
	QFETCH(bool, helloAltered);
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice", tone()));
	QVERIFY(bob.start(base, "bob", tone()));
	alice.core()->setMediaEncryptionMandatory(mandatory);
	MediaRelay relay;
	QVERIFY(relay.start(bob.port));
	// Both ends give up, each sending its Error.
	std::set<Toward> gaveUp;
	relay.onMedia = [&](const QByteArray &datagram, Toward toward) {
		const QByteArray type = mediarelay::zrtpType(datagram);
		if (type == "Error   ") gaveUp.insert(toward == Toward::Callee ? Toward::Caller : Toward::Callee);
		return helloAltered || type.isEmpty();
	};
	// Bob is told of another Hello than the one alice sends: he never takes hers.
	if (helloAltered)
		relay.tamperSdp = [](const QByteArray &sdp, Toward toward) {
			QByteArray changed = sdp;
			const qsizetype at = changed.indexOf("zrtp-hash:1.10 ") + 15;
			if (toward == Toward::Callee) changed[at] = changed[at] == 'a' ? 'b' : 'a';
			return changed;
		};
	SecureCall call;
	answeredCall(alice, bob, MediaEncryption::ZRTP, QString("sip:bob@127.0.0.1:%1").arg(relay.sipPort()).toStdString(),
	             call);
	if (QTest::currentTestFailed()) return;
	if (mandatory) {
		QTRY_COMPARE_WITH_TIMEOUT(call.outgoing->getState(), Call::State::Released, 15000);
		QVERIFY(alice.events->saw(Call::State::Error));
		QCOMPARE(call.outgoing->getReason(), Reason::NotAcceptable);
		QTRY_COMPARE_WITH_TIMEOUT(call.incoming->getState(), Call::State::Released, 5000);
		// Alice sent nothing in the clear.
		QCOMPARE(call.incoming->getAudioStats()->getRtpPacketsReceived(), uint64_t(0));
		return;
	}
	QTRY_COMPARE_WITH_TIMEOUT(gaveUp.size(), size_t(2), 15000);
	const uint64_t heard = call.incoming->getAudioStats()->getRtpPacketsReceived();
	QTRY_VERIFY_WITH_TIMEOUT(call.incoming->getAudioStats()->getRtpPacketsReceived() > heard + 25, 5000);
	QCOMPARE(call.outgoing->getState(), Call::State::StreamsRunning);
	QCOMPARE(inForce(call.outgoing), MediaEncryption::None);
	QVERIFY(call.aliceSide->changes.empty());
	QVERIFY(call.incoming->getAudioStats()->getPlaybackPeak() > -30.f);
	hangUp(call);
}

void TestCallSecurity::mandatoryEncryptionRefusesPlainOffers_data() {
	encryptedRows("calleeDefault");
}

void TestCallSecurity::mandatoryEncryptionRefusesPlainOffers() {
	QFETCH(int, calleeDefault);
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice"));
	QVERIFY(bob.start(base, "bob"));
	// Chosen while the core runs: incoming calls follow at once.
	bob.core()->setMediaEncryption(static_cast<MediaEncryption>(calleeDefault));
	bob.core()->setMediaEncryptionMandatory(true);
	QTRY_VERIFY_WITH_TIMEOUT(!bob.core()->getConfig()->isDirty(), 5000);
	auto params = alice.core()->createCallParams(nullptr);
	params->setMediaEncryption(MediaEncryption::None);
	auto outgoing = alice.call(bob, params);
	QTRY_COMPARE_WITH_TIMEOUT(outgoing->getState(), Call::State::Released, 5000);
	QVERIFY(alice.events->saw(Call::State::Error));
	QCOMPARE(outgoing->getReason(), Reason::NotAcceptable);
	QVERIFY(bob.events->created.empty());
}

void TestCallSecurity::holdAndResumeKeepTheProtection_data() {
	encryptedRows("encryption");
}

void TestCallSecurity::holdAndResumeKeepTheProtection() {
	QFETCH(int, encryption);
	const auto wanted = static_cast<MediaEncryption>(encryption);
	const QString base = folder();
	Peer alice, bob;
	QVERIFY(alice.start(base, "alice", tone()));
	QVERIFY(bob.start(base, "bob", tone()));
	onlyPcmu(alice);
	WatchedRelay watched;
	QVERIFY(watched.start(bob.port, true)); // the hold and the resume cross it as well
	Wire &toBob = watched.toCallee, &toAlice = watched.toCaller;
	SecureCall call;
	securedCall(alice, bob, wanted, watched.uri("bob"), call);
	if (QTest::currentTestFailed()) return;
	const auto secured = call.aliceSide->changes;

	// Held, the call keeps its protection; the parameters in force show both the directions and the encryption.
	QCOMPARE(call.outgoing->pause(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(call.outgoing->getState(), Call::State::Paused, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(call.incoming->getState(), Call::State::PausedByRemote, 5000);
	QCOMPARE(call.outgoing->getCurrentParams()->getAudioDirection(), MediaDirection::SendOnly);
	QCOMPARE(call.incoming->getCurrentParams()->getAudioDirection(), MediaDirection::RecvOnly);
	QCOMPARE(inForce(call.outgoing), wanted);
	QCOMPARE(inForce(call.incoming), wanted);

	QCOMPARE(call.outgoing->resume(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(call.outgoing->getState(), Call::State::StreamsRunning, 5000);
	QTRY_COMPARE_WITH_TIMEOUT(call.incoming->getState(), Call::State::StreamsRunning, 5000);
	QCOMPARE(call.outgoing->getCurrentParams()->getAudioDirection(), MediaDirection::SendRecv);
	// Both ends take what the other sends after the resume: the keys in force on each side still match.
	const uint64_t aliceHeard = call.outgoing->getAudioStats()->getRtpPacketsReceived();
	const uint64_t bobHeard = call.incoming->getAudioStats()->getRtpPacketsReceived();
	countAfresh(toBob, toAlice);
	if (QTest::currentTestFailed()) return;
	allEncrypted(toBob, toAlice);
	QTRY_VERIFY_WITH_TIMEOUT(call.outgoing->getAudioStats()->getRtpPacketsReceived() > aliceHeard + 25, 5000);
	QTRY_VERIFY_WITH_TIMEOUT(call.incoming->getAudioStats()->getRtpPacketsReceived() > bobHeard + 25, 5000);
	// Neither a new key exchange nor a new token: the protection agreed at the start goes on.
	QCOMPARE(call.aliceSide->changes, secured);
	QCOMPARE(call.bobSide->changes.size(), size_t(1));
	QCOMPARE(inForce(call.outgoing), wanted);
	QCOMPARE(inForce(call.incoming), wanted);
	hangUp(call);
}

void TestCallSecurity::blindTransferKeepsTheProtection() {
	const QString base = folder();
	Peer alice, bob, carol;
	QVERIFY(alice.start(base, "alice"));
	QVERIFY(bob.start(base, "bob", tone()));
	QVERIFY(carol.start(base, "carol", tone()));
	onlyPcmu(bob);
	SecureCall call;
	securedCall(alice, bob, MediaEncryption::SRTP, bob.uri().toStdString(), call);
	if (QTest::currentTestFailed()) return;

	// Alice sends bob to carol, whose media the relay watches.
	WatchedRelay watched;
	QVERIFY(watched.start(carol.port));
	Wire &toCarol = watched.toCallee, &toBob = watched.toCaller;
	QCOMPARE(call.outgoing->transferTo(Factory::get()->createAddress(watched.uri("carol"))), 0);
	QTRY_COMPARE_WITH_TIMEOUT(carol.events->created.size(), size_t(1), 5000);
	SecureCall transferred;
	transferred.outgoing = bob.events->created.back();
	transferred.incoming = carol.events->created.front();
	transferred.outgoing->addListener(transferred.aliceSide);
	transferred.incoming->addListener(transferred.bobSide);
	// Bob's new call offers what protected the call he was taken from.
	QCOMPARE(transferred.outgoing->getParams()->getMediaEncryption(), MediaEncryption::SRTP);
	QCOMPARE(transferred.incoming->getParams()->getMediaEncryption(), MediaEncryption::SRTP);
	QCOMPARE(transferred.incoming->accept(), 0);
	QTRY_COMPARE_WITH_TIMEOUT(call.outgoing->getState(), Call::State::Released, 5000);
	QCOMPARE(call.outgoing->getReason(), Reason::Transferred);
	QTRY_COMPARE_WITH_TIMEOUT(call.incoming->getState(), Call::State::Released, 5000);
	securedBothEnds(transferred, MediaEncryption::SRTP);
	if (QTest::currentTestFailed()) return;
	countAfresh(toCarol, toBob);
	if (QTest::currentTestFailed()) return;
	allEncrypted(toCarol, toBob);
	QTRY_VERIFY_WITH_TIMEOUT(transferred.incoming->getAudioStats()->getPlaybackPeak() > -30.f, 5000);
	hangUp(transferred);
}

QTEST_GUILESS_MAIN(TestCallSecurity)
#include "tst_vantrope_callsecurity.moc"
