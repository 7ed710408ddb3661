/*
 * Checks ZRTP by letting two sessions talk through a ZrtpPair, and checks the ZID cache, the key
 * derivation and the CRC on their own. A pair is built over two cache files, run() carries the
 * exchange, and the test then reads each side's state, keys or failure. A test can set the pair's
 * filter, which returns the packets to deliver in place of one that was sent, and can look up what
 * was sent by side and message type. Cache files pass secrets from one pair to the next, so tests
 * of memory run several pairs in a fixed order over the same paths. Each row gets a fresh
 * directory for them from init().
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <openssl/bn.h>
#include <set>
#include <sys/stat.h>
#include <thread>

#include "ZrtpPair.h"
#include "vantrope/LoggingService.h"
#include "vantrope/zrtp/ZrtpKeyDerivation.h"

using namespace vantrope;
using namespace vantrope::zrtp;

namespace {
// A character's position is the value of the five bits it stands for: 0 is 'y', 1 is 'b', 31 is
// '9'. The reference script further down holds the same string, and the two must agree.
constexpr const char *Alphabet = "ybndrfg8ejkmcpqxot1uwisza345h769";
// Offset of a DHPart's public value in its packet: header, H1, four secret ids.
constexpr size_t PublicValueOffset = PacketHeaderSize + MessageHeaderSize + 32 + 4 * 8;

// Keeps the text of warnings and drops other levels, so that a test can count them and look into
// them. The test reads the list without the lock, after it has removed the listener.
class WarningCollector : public LoggingServiceListener {
public:
	void onLogMessageWritten(const std::shared_ptr<LoggingService> &, const std::string &, LogLevel level,
	                         const std::string &message) override {
		std::lock_guard<std::mutex> lock(mutex);
		if (level == LogLevel::Warning) warnings.push_back(message);
	}
	std::mutex mutex;
	std::vector<std::string> warnings;
};

// The lists are in order of preference. HS80 comes first by default, so two sides with the default
// settle on the 80-bit tag; a test that wants HS32 passes the reversed list to both.
ZrtpSession::Options withKeyAgreements(uint32_t ssrc, std::vector<KeyAgreement> keyAgreements,
                                       std::vector<AuthTag> authTags = {AuthTag::HS80, AuthTag::HS32}) {
	auto options = ZrtpPair::defaults(ssrc);
	options.keyAgreements = std::move(keyAgreements);
	options.authTags = std::move(authTags);
	return options;
}

// The CRC again after a change, so that only the change is judged.
Bytes resealed(Bytes packet) {
	// The CRC covers everything but its own bytes at the end. The packet must be at least
	// PacketCrcSize long, or the unsigned subtraction wraps.
	const uint32_t crc = crc32c(ByteView(packet).first(packet.size() - PacketCrcSize));
	// The highest byte goes first: 0x8A9136AA is stored as 8A 91 36 AA.
	for (int i = 0; i < 4; ++i)
		packet[packet.size() - 4 + i] = uint8_t(crc >> (24 - 8 * i));
	return packet;
}

// The offset counts from 1 for the last byte. The CRC is at the end, so PacketCrcSize + 1 is the
// last byte of the message itself; a smaller offset would change a CRC byte that resealed() then
// writes over, and the packet would arrive intact.
Bytes flipped(Bytes packet, size_t offsetFromEnd) {
	packet[packet.size() - offsetFromEnd] ^= 0x01;
	return resealed(packet);
}

// Overwrites in place and does not lengthen the packet, so the value must have the size of the key
// agreement in use: 32 bytes for X255, 64 for EC25, 384 for DH3k. Rows that use this therefore
// offer one key agreement only.
Bytes withPublicValue(Bytes packet, const Bytes &value) {
	std::copy(value.begin(), value.end(), packet.begin() + PublicValueOffset);
	return resealed(packet);
}

// Returns 1 or p-1. Any power of 1 is 1, and any power of p-1 is 1 or p-1, so the shared result
// would be known whatever the secret exponent.
Bytes dh3kValue(bool primeMinusOne) {
	// Given null, OpenSSL allocates the number, and the caller owns it: hence the BN_free below.
	BIGNUM *value = BN_get_rfc3526_prime_3072(nullptr);
	if (primeMinusOne)
		BN_sub_word(value, 1);
	else
		BN_one(value);
	Bytes out(384);
	// Pads with zeros on the left up to 384 bytes, the 3072 bits of the prime. The value 1 becomes
	// 383 zero bytes and a 01; without the padding it would be a single byte.
	BN_bn2binpad(value, out.data(), int(out.size()));
	BN_free(value);
	return out;
}

bool bothSecure(ZrtpPair &pair) {
	return pair.a().isSecure() && pair.b().isSecure();
}

// The half of the SAS each side reads aloud, checked by the other side's user.
void verifyBoth(ZrtpPair &pair, bool rightA, bool rightB) {
	const std::string saidByB = pair.b().localAuthenticationToken();
	const std::string saidByA = pair.a().localAuthenticationToken();
	// A lone space is the answer of a user who finds no match. The call returns whether the pick
	// was right, so its result must equal the flag.
	QCOMPARE(pair.a().checkAuthenticationTokenSelected(rightA ? saidByB : " "), rightA);
	QCOMPARE(pair.b().checkAuthenticationTokenSelected(rightB ? saidByA : " "), rightB);
}
} // namespace

// Qt Test runs the private slots as tests, takes the rows of a test from the slot of the same name
// with _data, and calls init() before each row. The helpers under plain private are not run.
class TestZrtp : public QObject {
	Q_OBJECT

private slots:
	void init();
	void exchangeAgreesOnKeysAndSas_data();
	void exchangeAgreesOnKeysAndSas();
	void verificationIsRemembered();
	void retainedSecrets_data();
	void retainedSecrets();
	void lossIsRecovered_data();
	void lossIsRecovered();
	void silenceFailsAfterBoundedRetries_data();
	void silenceFailsAfterBoundedRetries();
	void hostileInput_data();
	void hostileInput();
	void secureSessionKeepsItsKeys();
	void outcomeIsReadFromAnotherThread();
	void cacheFileIsPrivateAndReplacedAtomically_data();
	void cacheFileIsPrivateAndReplacedAtomically();
	void damagedCacheFileReadsAsEmpty_data();
	void damagedCacheFileReadsAsEmpty();
	void derivationMatchesAnIndependentComputation_data();
	void derivationMatchesAnIndependentComputation();
	void crc32cMatchesItsCheckValues();

private:
	// The path is good for the current row only, since init() replaces the directory.
	std::string path(const char *name) const { return mDir->filePath(name).toStdString(); }
	std::unique_ptr<QTemporaryDir> mDir;
};

// Assigning the new directory deletes the previous one with its cache files, so no row starts with
// secrets that another row retained.
void TestZrtp::init() {
	mDir = std::make_unique<QTemporaryDir>();
	QVERIFY(mDir->isValid());
}

// The first column is the four-letter name used on the wire, the third the name that
// algorithmNames() reports for the same algorithm.
void TestZrtp::exchangeAgreesOnKeysAndSas_data() {
	QTest::addColumn<QString>("offeredByA");
	QTest::addColumn<bool>("prefer32");
	QTest::addColumn<QString>("keyAgreement");
	QTest::addColumn<QString>("authTag");
	QTest::newRow("X255") << "X255" << false << "X25519"
	                      << "HMAC-SHA1-80";
	QTest::newRow("EC25") << "EC25" << false << "ECDH-256"
	                      << "HMAC-SHA1-80";
	QTest::newRow("DH3k") << "DH3k" << false << "DH-3072"
	                      << "HMAC-SHA1-80";
	QTest::newRow("X255 with HS32") << "X255" << true << "X25519"
	                                << "HMAC-SHA1-32";
}

void TestZrtp::exchangeAgreesOnKeysAndSas() {
	QFETCH(QString, offeredByA);
	QFETCH(bool, prefer32);
	QFETCH(QString, keyAgreement);
	QFETCH(QString, authTag);
	const std::vector<AuthTag> tags =
	    prefer32 ? std::vector{AuthTag::HS32, AuthTag::HS80} : std::vector{AuthTag::HS80, AuthTag::HS32};
	// B offers everything; A's one key agreement is what both support best.
	ZrtpPair pair(path("a"), path("b"), withKeyAgreements(1, {*keyAgreementFromWire(offeredByA.toStdString())}, tags),
	              withKeyAgreements(2, {KeyAgreement::X255, KeyAgreement::EC25, KeyAgreement::DH3k}, tags));
	pair.run();
	QVERIFY(bothSecure(pair));
	// The roles must differ, but which side becomes the initiator is left open, so the checks
	// below ask for the role instead of assuming it.
	QVERIFY(pair.a().isInitiator() != pair.b().isInitiator());

	const std::string sas = pair.a().sas();
	QCOMPARE(pair.b().sas(), sas);
	// Four characters of five bits each show 20 bits of the SAS value.
	QCOMPARE(sas.size(), size_t(4));
	QVERIFY(sas.find_first_not_of(Alphabet) == std::string::npos);

	const SrtpKeys &keysA = *pair.sides[0].keys;
	const SrtpKeys &keysB = *pair.sides[1].keys;
	// The master key and its salt lie together: 16 bytes of AES-128 key and 14 bytes of salt.
	QCOMPARE(keysA.sendKey.size(), size_t(30));
	QVERIFY(keysA.sendKey == keysB.receiveKey);
	QVERIFY(keysB.sendKey == keysA.receiveKey);
	// Each direction has a key of its own; the two comparisons above would also pass if a single
	// key served both.
	QVERIFY(keysA.sendKey != keysA.receiveKey);
	const auto suite = authTag.endsWith("32") ? SrtpSuite::AesCm128HmacSha1_32 : SrtpSuite::AesCm128HmacSha1_80;
	QCOMPARE(keysA.suite, suite);
	QCOMPARE(keysB.suite, suite);

	for (ZrtpSession *session : {&pair.a(), &pair.b()}) {
		const ZrtpAlgorithmNames names = session->algorithmNames();
		QCOMPARE(names.cipher, std::string("AES-128"));
		QCOMPARE(QString::fromStdString(names.keyAgreement), keyAgreement);
		QCOMPARE(names.hash, std::string("SHA-256"));
		QCOMPARE(QString::fromStdString(names.authTag), authTag);
		QCOMPARE(names.sas, std::string("Base32"));
		QVERIFY(!names.postQuantum);
		QVERIFY(!session->isPostQuantum());
		QVERIFY(!session->authenticationTokenVerified());
		// At a first meeting neither side has a secret for the other, and that must not count as a
		// mismatch.
		QVERIFY(!session->cacheMismatch());
	}

	// The initiator reads the first half aloud; each side's choices hold the
	// half the other reads, once, among three distinct decoys.
	ZrtpSession &initiator = pair.a().isInitiator() ? pair.a() : pair.b();
	// For a SAS of "ybnd" the initiator reads "yb" and the responder "nd".
	ZrtpSession &responder = pair.a().isInitiator() ? pair.b() : pair.a();
	QCOMPARE(initiator.localAuthenticationToken(), sas.substr(0, 2));
	QCOMPARE(responder.localAuthenticationToken(), sas.substr(2, 2));
	for (auto [reader, listener] : {std::pair{&initiator, &responder}, std::pair{&responder, &initiator}}) {
		const std::list<std::string> choices = listener->remoteAuthenticationTokens();
		QCOMPARE(choices.size(), size_t(4));
		// A set drops duplicates, so a size of four proves that no choice is repeated.
		QCOMPARE(std::set<std::string>(choices.begin(), choices.end()).size(), size_t(4));
		QCOMPARE(int(std::count(choices.begin(), choices.end(), reader->localAuthenticationToken())), 1);
		for (const std::string &choice : choices)
			QVERIFY(choice.size() == 2 && choice.find_first_not_of(Alphabet) == std::string::npos);
	}
}

// Three exchanges over the same two files: the first verifies the SAS, the second finds it
// verified and withdraws it on A, the third sees the doubt on both sides. The blocks destroy each
// pair before the next one opens the files.
void TestZrtp::verificationIsRemembered() {
	{
		ZrtpPair first(path("a"), path("b"));
		first.run();
		QVERIFY(bothSecure(first));
		// A decoy is refused, the right pick accepted.
		std::list<std::string> choices = first.a().remoteAuthenticationTokens();
		// With the right half taken out only decoys are left, so the front one is a wrong pick
		// wherever the right one stood.
		choices.remove(first.b().localAuthenticationToken());
		QVERIFY(!first.a().checkAuthenticationTokenSelected(choices.front()));
		QVERIFY(!first.a().authenticationTokenVerified());
		verifyBoth(first, true, true);
		QVERIFY(first.a().authenticationTokenVerified());
		QVERIFY(first.b().authenticationTokenVerified());
		// Skipping the check must not take back a verification already given.
		first.a().skipZrtpAuthentication();
		QVERIFY(first.a().authenticationTokenVerified());
	}
	{
		// New sessions over the same files: both start verified. Then "No match" on A.
		ZrtpPair second(path("a"), path("b"));
		second.run();
		QVERIFY(bothSecure(second));
		QVERIFY(second.a().authenticationTokenVerified());
		QVERIFY(second.b().authenticationTokenVerified());
		QVERIFY(!second.a().checkAuthenticationTokenSelected(" "));
		QVERIFY(!second.a().authenticationTokenVerified());
	}
	// One side's doubt is enough for both to show the SAS unverified.
	ZrtpPair third(path("a"), path("b"));
	third.run();
	QVERIFY(bothSecure(third));
	QVERIFY(!third.a().authenticationTokenVerified());
	QVERIFY(!third.b().authenticationTokenVerified());
	// Refusing the SAS withdraws the verification but not the retained secret, which still
	// matches.
	QVERIFY(!third.a().cacheMismatch());
}

void TestZrtp::retainedSecrets_data() {
	QTest::addColumn<bool>("restoreFresh");
	QTest::addColumn<bool>("mismatch");
	// B's file replaced by a copy holding only its ZID: A's secret finds no match.
	QTest::newRow("cache replaced by a fresh one") << true << true;
	// B missed one update (a copy from after the first call): A's rs2 still matches.
	QTest::newRow("cache one call behind") << false << false;
}

// B's file is set back to a copy between calls. In the fresh row the copy predates the first call,
// so B knows nothing of A. In the other row it is taken between two calls: B holds the secret of
// call one, while A holds that of call two as rs1 and that of call one as rs2.
void TestZrtp::retainedSecrets() {
	QFETCH(bool, restoreFresh);
	QFETCH(bool, mismatch);
	const QString b = QString::fromStdString(path("b"));
	const QString backup = b + ".copy";
	auto takeCopy = [&] {
		// QFile::copy does not overwrite an existing file, so the old copy has to go first. The
		// same holds for B's file when it is restored.
		QFile::remove(backup);
		QVERIFY(QFile::copy(b, backup));
	};
	auto runPair = [&](bool verify) {
		ZrtpPair pair(path("a"), path("b"));
		pair.run();
		QVERIFY(bothSecure(pair));
		if (verify) verifyBoth(pair, true, true);
	};
	{ ZidCache fresh(path("b")); }
	if (restoreFresh) takeCopy();
	runPair(true);
	if (!restoreFresh) takeCopy();
	runPair(false);
	QVERIFY(QFile::remove(b));
	QVERIFY(QFile::copy(backup, b));

	ZrtpPair afterRestore(path("a"), path("b"));
	afterRestore.run();
	QVERIFY(bothSecure(afterRestore));
	QCOMPARE(afterRestore.a().cacheMismatch(), mismatch);
	// B sees no mismatch in either row: with a fresh file it has no secret to compare, and with
	// the older copy its secret is the one A still keeps as rs2.
	QVERIFY(!afterRestore.b().cacheMismatch());
	// A mismatch costs both sides the verified mark. B's fresh file never held it, and A must not
	// go on showing a SAS as verified when the secret behind it found no match.
	QCOMPARE(afterRestore.a().authenticationTokenVerified(), !mismatch);
	QCOMPARE(afterRestore.b().authenticationTokenVerified(), !mismatch);

	// The exchange gave both sides the same new secret: the next call matches again.
	ZrtpPair next(path("a"), path("b"));
	next.run();
	QVERIFY(bothSecure(next));
	QVERIFY(!next.a().cacheMismatch());
	QVERIFY(!next.b().cacheMismatch());
}

void TestZrtp::lossIsRecovered_data() {
	QTest::addColumn<int>("type");
	for (MessageType type : {MessageType::Hello, MessageType::HelloAck, MessageType::Commit, MessageType::DhPart1,
	                         MessageType::DhPart2, MessageType::Confirm1, MessageType::Confirm2, MessageType::Conf2Ack})
		QTest::newRow(messageName(type)) << int(type);
}

void TestZrtp::lossIsRecovered() {
	QFETCH(int, type);
	ZrtpPair pair(path("a"), path("b"));
	bool dropped = false;
	// Swallows the first packet of the row's type, from whichever side it comes, and lets all
	// later ones through, so only a retransmission can complete the exchange.
	pair.filter = [&](int, MessageType kind, const Bytes &packet) {
		if (int(kind) != type || dropped) return std::vector<Bytes>{packet};
		dropped = true;
		return std::vector<Bytes>{};
	};
	pair.run();
	// Shows that the message was really sent and lost; otherwise the row would pass without
	// testing anything.
	QVERIFY(dropped);
	QVERIFY(bothSecure(pair));
	QCOMPARE(pair.a().sas(), pair.b().sas());
	QVERIFY(pair.sides[0].keys->sendKey == pair.sides[1].keys->receiveKey);
}

void TestZrtp::silenceFailsAfterBoundedRetries_data() {
	QTest::addColumn<int>("lostType"); // -1: every packet
	// The sums give 3950 ms for the Hello row and 10650 ms for the other two.
	QTest::addColumn<qint64>("failsAtMs");
	QTest::addColumn<bool>("peerHearsError");
	// Hello: 50, 100, then 200 ms apart, 20 times; then the last wait.
	QTest::newRow("everything lost") << -1 << qint64(50 + 100 + 18 * 200 + 200) << false;
	// Commit and Confirm2: 150, 300, 600, then 1200 ms apart, 10 times; then the last wait.
	QTest::newRow("every Commit lost") << int(MessageType::Commit) << qint64(150 + 300 + 600 + 7 * 1200 + 1200) << true;
	// The limit equals that of Commit, although other messages go before. The expectation thus
	// also requires that no time passes on the pair's clock until the first Confirm2.
	QTest::newRow("every Confirm2 lost") << int(MessageType::Confirm2) << qint64(150 + 300 + 600 + 7 * 1200 + 1200)
	                                     << true;
}

void TestZrtp::silenceFailsAfterBoundedRetries() {
	QFETCH(int, lostType);
	QFETCH(qint64, failsAtMs);
	QFETCH(bool, peerHearsError);
	ZrtpPair pair(path("a"), path("b"));
	pair.filter = [&](int, MessageType kind, const Bytes &packet) {
		// The conditional binds last: the packet is lost if everything is to be lost or if its
		// type is the lost one.
		return lostType < 0 || int(kind) == lostType ? std::vector<Bytes>{} : std::vector<Bytes>{packet};
	};
	pair.run();
	QCOMPARE(qint64(pair.nowMs), failsAtMs);
	int reportedByPeer = 0;
	for (const auto &side : pair.sides) {
		QCOMPARE(side.session->state(), ZrtpSession::State::Failed);
		QVERIFY(!side.keys);
		QVERIFY(side.failure);
		QCOMPARE(side.failure->code, ErrorCode::ProtocolTimeout);
		// Adds 1 for the side that learned of the failure from the other's Error. When a single
		// type is lost, that Error still gets through, so exactly one side reports it; when
		// everything is lost, both run out of time by themselves.
		reportedByPeer += side.failure->fromPeer;
	}
	QCOMPARE(reportedByPeer, peerHearsError ? 1 : 0);
	// The first Hello and its repeats. The pair records a packet as sent even if the filter then
	// drops it.
	const auto hellos = pair.sent[{0, MessageType::Hello}].size();
	if (lostType < 0) QCOMPARE(hellos, size_t(1 + ZrtpSession::HelloRetries));
}

namespace {
// One row of hostileInput: which message is replaced, with what, and how the exchange must end.
struct Attack {
	const char *name;
	// MessageType::Other matches packets of every type.
	MessageType target;
	bool everyOne; // else the first one only
	std::vector<KeyAgreement> keyAgreements;
	// The packets that arrive instead; `earlier` is the same packet of an earlier exchange.
	std::function<std::vector<Bytes>(const Bytes &packet, const Bytes &earlier)> alter;
	uint32_t expected; // 0: secure all the same; else the Error both sides end with; UINT_MAX: any failure
};

// Apart from the row with a bad CRC, packets that are changed get a new CRC, so it is the change
// itself that has to be noticed. Rows that expect 0 must recover, the others must fail on both
// sides.
std::vector<Attack> attacks() {
	const std::vector<KeyAgreement> all = {KeyAgreement::X255, KeyAgreement::EC25, KeyAgreement::DH3k};
	auto one = [](Bytes packet) { return std::vector<Bytes>{std::move(packet)}; };
	return {
	    // Dropped, then the retransmission completes the exchange.
	    {"Hello cut short", MessageType::Hello, false, all,
	     [&](const Bytes &p, const Bytes &) { return one(Bytes(p.begin(), p.begin() + 30)); }, 0},
	    {"Commit with a bad CRC", MessageType::Commit, false, all,
	     [&](const Bytes &p, const Bytes &) {
		     Bytes c = p;
		     // The CRC is deliberately left as it was, so it no longer fits the content.
		     c[20] ^= 0xFF;
		     return one(c);
	     },
	     0},
	    {"DHPart1 with a bad cookie", MessageType::DhPart1, false, all,
	     [&](const Bytes &p, const Bytes &) {
		     Bytes c = p;
		     // Byte 4 is the first letter of the magic cookie, which follows the flags and the
		     // sequence number. The CRC is right again, so the cookie alone gives the packet away.
		     c[4] = 'X';
		     return one(resealed(c));
	     },
	     0},
	    {"DHPart2 with a wrong length field", MessageType::DhPart2, false, all,
	     [&](const Bytes &p, const Bytes &) {
		     Bytes c = p;
		     // The low byte of the length, counted in words of four bytes: the message now claims
		     // four bytes more than it has.
		     c[PacketHeaderSize + 3] += 1;
		     return one(resealed(c));
	     },
	     0},
	    {"Confirm1 cut in its body", MessageType::Confirm1, false, all,
	     [&](const Bytes &p, const Bytes &) { return one(resealed(Bytes(p.begin(), p.end() - 8))); }, 0},
	    {"Hello of an old version", MessageType::Hello, false, all,
	     [&](const Bytes &p, const Bytes &) {
		     Bytes c = p;
		     // The version is four characters that start at byte 12 of a Hello, after preamble,
		     // length and type. Byte 14 is the digit after the point, so 1.10 becomes 1.00.
		     c[PacketHeaderSize + 14] = '0';
		     return one(resealed(c));
	     },
	     ErrorCode::UnsupportedVersion},
	    {"every packet twice", MessageType::Other, true, all,
	     [&](const Bytes &p, const Bytes &) {
		     return std::vector<Bytes>{p, p};
	     },
	     0},
	    {"Commit of an earlier exchange first", MessageType::Commit, false, all,
	     [&](const Bytes &p, const Bytes &e) {
		     // The old packet arrives before the genuine one. The exchange must pass over it
		     // without failing and go on with the second.
		     return std::vector<Bytes>{e, p};
	     },
	     0},
	    {"DHPart1 of an earlier exchange first", MessageType::DhPart1, false, all,
	     [&](const Bytes &p, const Bytes &e) {
		     return std::vector<Bytes>{e, p};
	     },
	     0},
	    // Forged: the exchange stops with an Error both sides report.
	    {"Hello with a forged MAC", MessageType::Hello, false, all,
	     [&](const Bytes &p, const Bytes &) { return one(flipped(p, PacketCrcSize + 1)); },
	     ErrorCode::HelloComponentsMismatch},
	    {"Hello with an algorithm list downgraded", MessageType::Hello, false, all,
	     [&](const Bytes &p, const Bytes &) {
		     Bytes c = p;
		     // The fixed fields of a Hello take 80 bytes, then come the algorithm names at four
		     // bytes each. Byte 96 is the first key agreement as long as one hash, one cipher and
		     // two auth tags are listed before it, so a change to those lists moves the offset.
		     // The Hello's MAC is not renewed and so betrays the change.
		     std::copy_n("DH3k", 4, c.begin() + PacketHeaderSize + 96);
		     return one(resealed(c));
	     },
	     ErrorCode::HelloComponentsMismatch},
	    {"every Commit with a forged MAC", MessageType::Commit, true, all,
	     [&](const Bytes &p, const Bytes &) { return one(flipped(p, PacketCrcSize + 1)); },
	     ErrorCode::AuthenticationError},
	    {"DHPart1 with a forged MAC", MessageType::DhPart1, false, all,
	     [&](const Bytes &p, const Bytes &) { return one(flipped(p, PacketCrcSize + 1)); },
	     ErrorCode::AuthenticationError},
	    {"DHPart2 with another public value", MessageType::DhPart2, false, all,
	     [&](const Bytes &p, const Bytes &) {
		     Bytes c = p;
		     // The Commit already carried a hash that binds the initiator to its DHPart2, so a
		     // single changed bit ends in HviMismatch.
		     c[PublicValueOffset] ^= 0x01;
		     return one(resealed(c));
	     },
	     ErrorCode::HviMismatch},
	    {"Confirm1 altered", MessageType::Confirm1, false, all,
	     [&](const Bytes &p, const Bytes &) { return one(flipped(p, PacketCrcSize + 1)); },
	     ErrorCode::AuthenticationError},
	    {"Confirm2 altered", MessageType::Confirm2, false, all,
	     [&](const Bytes &p, const Bytes &) { return one(flipped(p, PacketCrcSize + 20)); },
	     ErrorCode::AuthenticationError},
	    {"Confirm1 of an earlier exchange first", MessageType::Confirm1, false, all,
	     [&](const Bytes &p, const Bytes &e) {
		     // Unlike an old Commit or DHPart1, an old Confirm1 ends the exchange: it was made
		     // with the keys of another exchange and fails its authentication here.
		     return std::vector<Bytes>{e, p};
	     },
	     ErrorCode::AuthenticationError},
	    {"Hello of an earlier exchange first", MessageType::Hello, false, all,
	     [&](const Bytes &p, const Bytes &e) {
		     // Only the failure of both sides is required here. The code, and which side reported
		     // it to the other, are left open.
		     return std::vector<Bytes>{e, p};
	     },
	     UINT_MAX},
	    // Public values that would force a known DH result.
	    {"DH3k value 1",
	     MessageType::DhPart1,
	     false,
	     {KeyAgreement::DH3k},
	     [&](const Bytes &p, const Bytes &) { return one(withPublicValue(p, dh3kValue(false))); },
	     ErrorCode::BadPublicValue},
	    {"DH3k value p-1",
	     MessageType::DhPart1,
	     false,
	     {KeyAgreement::DH3k},
	     [&](const Bytes &p, const Bytes &) { return one(withPublicValue(p, dh3kValue(true))); },
	     ErrorCode::BadPublicValue},
	    {"EC25 point off the curve",
	     MessageType::DhPart1,
	     false,
	     {KeyAgreement::EC25},
	     [&](const Bytes &p, const Bytes &) {
		     Bytes point(64, 0);
		     // The 64 bytes are x and y of 32 each, highest byte first, so this is the point (1,
		     // 1), which does not satisfy the equation of P-256.
		     point[31] = point[63] = 1;
		     return one(withPublicValue(p, point));
	     },
	     ErrorCode::BadPublicValue},
	    {"X255 point of low order",
	     MessageType::DhPart1,
	     false,
	     {KeyAgreement::X255},
	     [&](const Bytes &p, const Bytes &) { return one(withPublicValue(p, Bytes(32, 0))); },
	     ErrorCode::BadPublicValue},
	};
}
} // namespace

// Only the index goes through the table. The test builds the list again and picks the same row, so
// attacks() must return its rows in the same order each time.
void TestZrtp::hostileInput_data() {
	QTest::addColumn<int>("row");
	const auto table = attacks();
	for (size_t i = 0; i < table.size(); ++i)
		QTest::newRow(table[i].name) << int(i);
}

void TestZrtp::hostileInput() {
	QFETCH(int, row);
	const Attack attack = attacks()[size_t(row)];
	// Packets of an earlier exchange between the same two endpoints, for replays.
	std::map<std::pair<int, MessageType>, std::vector<Bytes>> earlier;
	{
		ZrtpPair previous(path("a"), path("b"));
		previous.run();
		QVERIFY(bothSecure(previous));
		// A copy, as the pair ends with this block. The exchange also left a retained secret in
		// both caches, so the one under test is not a first meeting.
		earlier = previous.sent;
	}
	ZrtpPair pair(path("a"), path("b"), withKeyAgreements(1, attack.keyAgreements),
	              withKeyAgreements(2, attack.keyAgreements));
	int altered = 0;
	pair.filter = [&](int from, MessageType type, const Bytes &packet) {
		const bool hit = attack.target == MessageType::Other || type == attack.target;
		// Once a packet has been altered, the rest pass untouched, unless the row wants every one
		// changed.
		if (!hit || (altered > 0 && !attack.everyOne)) return std::vector<Bytes>{packet};
		++altered;
		// The same message of the earlier exchange, from whichever side sent it then.
		const auto &old = earlier[{from, type}].empty() ? earlier[{1 - from, type}] : earlier[{from, type}];
		// The first packet of that type is used, or an empty one if neither side sent any.
		return attack.alter(packet, old.empty() ? Bytes() : old.front());
	};
	pair.run();
	QVERIFY(altered > 0);
	if (attack.expected == 0) {
		QVERIFY(bothSecure(pair));
		QCOMPARE(pair.a().sas(), pair.b().sas());
		return;
	}
	for (const auto &side : pair.sides) {
		QCOMPARE(side.session->state(), ZrtpSession::State::Failed);
		QVERIFY(!side.keys);
		QVERIFY(side.failure);
		if (attack.expected != UINT_MAX) QCOMPARE(side.failure->code, attack.expected);
	}
	// Exactly one side finds the fault and the other hears of it by Error. With a forged MAC in
	// DHPart1, the initiator that receives it fails by itself and the responder has its failure
	// from the peer.
	if (attack.expected != UINT_MAX) QVERIFY(pair.sides[0].failure->fromPeer != pair.sides[1].failure->fromPeer);
}

void TestZrtp::secureSessionKeepsItsKeys() {
	ZrtpPair pair(path("a"), path("b"));
	pair.run();
	QVERIFY(bothSecure(pair));
	// Neither a request to go clear nor an unauthenticated Error undoes it.
	Bytes goClear = {0x50, 0x5a, 0x00, 0x05, 'G', 'o', 'C', 'l', 'e', 'a', 'r', ' '};
	// The length field says five words, so the 12 bytes above are filled up with zeros to 20.
	goClear.resize(20, 0);
	pair.b().handlePacket(framePacket(7, 1, goClear));
	pair.b().handlePacket(framePacket(8, 1, ErrorMessage{ErrorCode::CriticalSoftwareError}.encode()));
	QVERIFY(pair.b().isSecure());
	QCOMPARE(pair.b().state(), ZrtpSession::State::Secure);
	pair.run();
	const auto &answers = pair.sent[{1, MessageType::Error}];
	// The one Error answers the GoClear. The Error packet given to B must not be answered with
	// another.
	QCOMPARE(answers.size(), size_t(1));
	const auto error = ErrorMessage::decode(unframePacket(answers.front())->message);
	QCOMPARE(error->code, ErrorCode::GoClearNotAllowed);
	QVERIFY(pair.a().isSecure());
}

// Reads the state and gives the verdict on this thread while another runs the exchange, then
// checks with a second pair that the verdict reached the cache files.
void TestZrtp::outcomeIsReadFromAnotherThread() {
	{
		ZrtpPair pair(path("a"), path("b"));
		// Each side's network thread waits in onSecure until the call's thread
		// has answered its SAS: the verdict comes before the new secret is saved.
		std::mutex mutex;
		std::condition_variable answered;
		bool released[2] = {false, false};
		pair.secured = [&](int side) {
			std::unique_lock<std::mutex> lock(mutex);
			// The flag is tested before sleeping, so a release that comes first is not lost. The
			// time limit keeps a failed test from hanging.
			answered.wait_for(lock, std::chrono::seconds(10), [&] { return released[side]; });
		};
		std::thread network([&] { pair.run(); });
		auto release = [&](int side) {
			{
				std::lock_guard<std::mutex> lock(mutex);
				// Set under the mutex, so the change cannot slip in between the waiter's test of
				// the flag and its sleep, where the notification would be missed.
				released[side] = true;
			}
			answered.notify_all();
		};
		bool right[2] = {false, false}, done[2] = {false, false};
		const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
		while (!(done[0] && done[1]) && std::chrono::steady_clock::now() < deadline) {
			for (int side = 0; side < 2; ++side) {
				ZrtpSession &session = *pair.sides[side].session;
				// Each side is answered once, as soon as it is seen secure. The loop has to poll,
				// because the network thread is held in the callback until release() is called for
				// that side.
				if (done[side] || !session.isSecure()) continue;
				// The half the other side reads aloud.
				const std::string sas = session.sas();
				// The initiator hears the responder's half: for "ybnd" it picks "nd", and the
				// responder picks "yb".
				right[side] = session.checkAuthenticationTokenSelected(session.isInitiator() ? sas.substr(2, 2)
				                                                                             : sas.substr(0, 2));
				done[side] = true;
				release(side);
			}
			std::this_thread::yield();
		}
		// If the deadline passed, a side may still be waiting; releasing both lets the join return
		// soon.
		release(0);
		release(1);
		// Must come before the checks. A failed QVERIFY returns at once, and destroying a thread
		// that is still joinable ends the program.
		network.join();
		QVERIFY(right[0] && right[1]);
		QVERIFY(pair.a().authenticationTokenVerified());
		QVERIFY(pair.b().authenticationTokenVerified());
	}
	ZrtpPair next(path("a"), path("b"));
	next.run();
	QVERIFY(next.a().authenticationTokenVerified());
	QVERIFY(next.b().authenticationTokenVerified());
}

void TestZrtp::cacheFileIsPrivateAndReplacedAtomically_data() {
	QTest::addColumn<int>("saving");
	QTest::newRow("saved at once") << int(ZidCache::Saving::Immediate);
	// As a core's calls use it: the network thread never waits for the disk.
	QTest::newRow("saved in the background") << int(ZidCache::Saving::Background);
}

void TestZrtp::cacheFileIsPrivateAndReplacedAtomically() {
	QFETCH(int, saving);
	// The application creates the file empty with the default mode.
	const QString file = QString::fromStdString(path("zidcache"));
	{
		QFile empty(file);
		QVERIFY(empty.open(QIODevice::WriteOnly));
		// Mode 0644, readable by everyone, so that the 0600 expected below has to come from the
		// cache.
		empty.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
		                     QFileDevice::ReadOther);
	}
	struct stat before = {}, after = {};
	Zid zid;
	{
		ZidCache cache(file.toStdString(), ZidCache::Saving(saving));
		zid = cache.zid();
		// There is no flush before this, so in both modes the file must already be private once
		// the cache is open.
		QVERIFY(::stat(file.toLocal8Bit().constData(), &before) == 0);
		QCOMPARE(before.st_mode & 0777, mode_t(0600));
		Hash secret;
		secret.fill(7);
		cache.update(Zid{1}, secret, 0xFFFFFFFF, true);
		// Waits for the save, which in background mode may not have reached the disk yet.
		cache.flush();
		QVERIFY(::stat(file.toLocal8Bit().constData(), &after) == 0);
		QCOMPARE(after.st_mode & 0777, mode_t(0600));
		// A new file took the old one's place: a reader never sees half of it.
		QVERIFY(after.st_ino != before.st_ino);
		// Saved before the cache is gone, though nobody waited for it.
		cache.update(Zid{2}, secret, 0xFFFFFFFF, false);
	}
	// The file must be the only one left; a temporary one would show up here, even under a hidden
	// name.
	QCOMPARE(QDir(mDir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"zidcache"});
	ZidCache reread(file.toStdString());
	QVERIFY(reread.zid() == zid);
	const ZidCache::Secrets secrets = reread.secrets(Zid{1});
	QVERIFY(secrets.rs1 && (*secrets.rs1)[0] == 7);
	// One update for this peer leaves no older secret behind.
	QVERIFY(!secrets.rs2);
	QVERIFY(secrets.verified);
	QVERIFY(reread.secrets(Zid{2}).rs1);
}

void TestZrtp::damagedCacheFileReadsAsEmpty_data() {
	QTest::addColumn<int>("damage");
	QTest::newRow("cut short") << 0;
	QTest::newRow("a secret altered") << 1;
	QTest::newRow("not a cache at all") << 2;
}

void TestZrtp::damagedCacheFileReadsAsEmpty() {
	QFETCH(int, damage);
	const std::string name = path("zidcache");
	const Zid peer{9};
	Zid original;
	{
		// The block closes the cache before its file is edited, so a later save cannot undo the
		// damage.
		ZidCache cache(name);
		original = cache.zid();
		cache.update(peer, Hash{1, 2, 3}, 0xFFFFFFFF, true);
	}
	QFile file(QString::fromStdString(name));
	QVERIFY(file.open(QIODevice::ReadWrite));
	QByteArray content = file.readAll();
	// The first case cuts 20 bytes off the end. The second changes one digit in the peer's entry,
	// '0' to '1' and anything else to '0', so the content differs in any case. The third states
	// its length of 10 because the text starts with a zero byte, where a plain string would end.
	if (damage == 0)
		content.chop(20);
	else if (damage == 1)
		content[content.indexOf("peer ") + 40] = content[content.indexOf("peer ") + 40] == '0' ? '1' : '0';
	else
		content = QByteArray("\x00\xff garbage", 10);
	// Empties the file first, so that shorter content leaves no tail of the old one.
	file.resize(0);
	file.seek(0);
	file.write(content);
	file.close();

	auto collector = std::make_shared<WarningCollector>();
	// The listener is there only while the damaged file is opened, so the warnings counted come
	// from that step.
	LoggingService::get()->addListener(collector);
	ZidCache damaged(name);
	LoggingService::get()->removeListener(collector);
	// One altered digit in a secret costs the whole file, the ZID included: nothing of a damaged
	// cache is used.
	QVERIFY(damaged.zid() != original);
	QVERIFY(!damaged.secrets(peer).rs1);
	QVERIFY(!damaged.secrets(peer).verified);
	QCOMPARE(collector->warnings.size(), size_t(1));
	QVERIFY(collector->warnings.front().find(name) != std::string::npos);
	// The new ZID was saved whole in its place.
	ZidCache reread(name);
	QVERIFY(reread.zid() == damaged.zid());
}

namespace {
// RFC 6189's KDF (§4.5.1), s0 (§4.4.1.4), sasvalue (§4.5.2) and its B32 rendering (§5.1.6), computed by
// Python's hashlib and hmac from the same inputs: "name hex" lines, the rendering as text.
constexpr const char *ReferenceDerivation = R"(
import hashlib, hmac, sys
zi, zr, th, dh = (bytes.fromhex(a) for a in sys.argv[1:5])
s1 = bytes.fromhex(sys.argv[5]) if sys.argv[5] != '-' else None
word = lambda n: n.to_bytes(4, 'big')
def kdf(ki, label, context, bits):
    return hmac.new(ki, word(1) + label + b'\x00' + context + word(bits), hashlib.sha256).digest()[:bits // 8]
context = zi + zr + th
s0 = hashlib.sha256(word(1) + dh + b'ZRTP-HMAC-KDF' + zi + zr + th
                    + (word(len(s1)) + s1 if s1 else word(0)) + word(0) + word(0)).digest()
sasvalue = kdf(s0, b'SAS', context, 256)[:4]
bits = ''.join(format(b, '08b') for b in sasvalue)[:20]
print('context', context.hex())
print('s0', s0.hex())
print('sessionkey', kdf(s0, b'ZRTP Session Key', context, 256).hex())
print('zrtpkey', kdf(s0, b'Initiator ZRTP key', context, 128).hex())
print('salt', kdf(s0, b'Responder SRTP master salt', context, 112).hex())
print('sasvalue', sasvalue.hex())
print('b32', ''.join('ybndrfg8ejkmcpqxot1uwisza345h769'[int(bits[i:i + 5], 2)] for i in range(0, 20, 5)))
)";

// Steps of 7 that wrap at 256: from 255 come 255, 6, 13 and so on. Neighbouring seeds give
// different arrays, so two swapped inputs would change the result.
template <size_t N> std::array<uint8_t, N> filled(uint8_t first) {
	std::array<uint8_t, N> bytes{};
	for (size_t i = 0; i < N; ++i)
		bytes[i] = uint8_t(first + 7 * i);
	return bytes;
}

// The digits are compared as text with those of Python's hex(), so they must be lower case.
QString hex(ByteView bytes) {
	return QString::fromStdString(toHex(bytes));
}
} // namespace

void TestZrtp::derivationMatchesAnIndependentComputation_data() {
	QTest::addColumn<int>("seed");
	QTest::addColumn<int>("dhSize");
	QTest::addColumn<bool>("retained");
	QTest::newRow("X25519, no retained secret") << 1 << 32 << false;
	QTest::newRow("P-256, a retained secret") << 40 << 32 << true;
	QTest::newRow("DH-3072, no retained secret") << 200 << 384 << false;
	QTest::newRow("DH-3072, a retained secret") << 255 << 384 << true;
}

void TestZrtp::derivationMatchesAnIndependentComputation() {
	QFETCH(int, seed);
	QFETCH(int, dhSize);
	QFETCH(bool, retained);
	const Zid zidI = filled<12>(uint8_t(seed)), zidR = filled<12>(uint8_t(seed + 1));
	const Hash totalHash = filled<32>(uint8_t(seed + 2));
	// Starts at three times the seed and counts up, wrapping at 256: seed 40 begins with 120.
	Bytes dhResult(static_cast<size_t>(dhSize));
	for (size_t i = 0; i < dhResult.size(); ++i)
		dhResult[i] = uint8_t(seed * 3 + i);
	// Without a retained secret the script gets "-" and hashes a length of zero in its place,
	// which deriveS0 must match when given nullopt.
	const std::optional<Hash> s1 = retained ? std::optional<Hash>(filled<32>(uint8_t(seed + 3))) : std::nullopt;

	QProcess python;
	python.start("python3", {"-c", ReferenceDerivation, hex(zidI), hex(zidR), hex(totalHash), hex(dhResult),
	                         s1 ? hex(*s1) : QString("-")});
	// Also false if python3 could not be started, so a machine without it fails this test.
	QVERIFY(python.waitForFinished(10000));
	QCOMPARE(python.exitCode(), 0);
	QMap<QString, QString> expected;
	// Splits at the first space: the name before it is the key, the rest the value.
	for (const auto &line : QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
		expected.insert(line.section(' ', 0, 0), line.section(' ', 1));

	const Bytes context = kdfContext(zidI, zidR, totalHash);
	const Hash s0 = deriveS0(dhResult, zidI, zidR, totalHash, s1);
	QCOMPARE(hex(context), expected["context"]);
	QCOMPARE(hex(s0), expected["s0"]);
	QCOMPARE(hex(kdf(s0, "ZRTP Session Key", context, 256)), expected["sessionkey"]);
	QCOMPARE(hex(kdf(s0, "Initiator ZRTP key", context, 128)), expected["zrtpkey"]);
	// 112 bits are 14 bytes, so the 32 bytes of the HMAC are cut to the first 14.
	QCOMPARE(hex(kdf(s0, "Responder SRTP master salt", context, 112)), expected["salt"]);
	const uint32_t sas = sasValue(s0, context);
	// Padded to eight digits, since a value with leading zeros would otherwise come out shorter
	// than Python's.
	QCOMPARE(QString("%1").arg(sas, 8, 16, QChar('0')), expected["sasvalue"]);
	// Only the top 20 bits count, in groups of five: 0x08421000 is 1, 1, 1, 1 and reads "bbbb".
	QCOMPARE(QString::fromStdString(sasBase32(sas)), expected["b32"]);
}

void TestZrtp::crc32cMatchesItsCheckValues() {
	// The standard check values (RFC 3720 B.4 and the CRC catalogue's "123456789").
	QCOMPARE(crc32c(Bytes(32, 0)), 0x8A9136AAu);
	QCOMPARE(crc32c(Bytes(32, 0xFF)), 0x62A8AB43u);
	QCOMPARE(crc32c(view("123456789")), 0xE3069283u);
	// With no input the starting value of all ones is just inverted, which gives 0.
	QCOMPARE(crc32c({}), 0u);
	// A bitwise reference over inputs of every length up to a few words.
	const auto reference = [](ByteView data) {
		// Works bit by bit from the lowest. The bracket with 0u minus the low bit is all ones if
		// that bit is set and zero if not, so the polynomial is applied only when a one is shifted
		// out.
		uint32_t crc = 0xFFFFFFFFu;
		for (uint8_t byte : data) {
			crc ^= byte;
			for (int bit = 0; bit < 8; ++bit)
				crc = (crc >> 1) ^ (0x82F63B78u & (0u - (crc & 1u)));
		}
		return ~crc;
	};
	Bytes data;
	for (int length = 0; length < 70; ++length) {
		// Compared before the byte is added, so the lengths run from 0 to 69 and cover whole words
		// as well as every odd remainder.
		QCOMPARE(crc32c(data), reference(data));
		data.push_back(uint8_t(length * 37 + 11));
	}
}

QTEST_GUILESS_MAIN(TestZrtp)
#include "tst_vantrope_zrtp.moc"
