// The SRTP of one stream against a peer that keeps its own contexts, as another
// user agent does: a re-INVITE that keeps the keys must not start the counting
// of packets over, or the peer can no longer read us past the first rollover.
#include <QTest>
#include <functional>
#include <re.h>

#include "vantrope/internal/ReHandle.h"
#include "vantrope/internal/ReTimer.h"
#include "vantrope/media/RtpSecurity.h"

using vantrope::internal::ReHandle;
using vantrope::internal::ReTimer;
using vantrope::media::RtpSecurity;
using vantrope::media::SrtpKey;

namespace {
constexpr enum srtp_suite Suite = SRTP_AES_CM_128_HMAC_SHA1_80;
constexpr size_t PayloadBytes = 160;

SrtpKey key(uint8_t fill) {
	return SrtpKey(30, fill);
}

ReHandle<struct srtp> context(const SrtpKey &key) {
	ReHandle<struct srtp> srtp;
	srtp_alloc(srtp.out(), Suite, key.data(), key.size(), 0);
	return srtp;
}

ReHandle<struct mbuf> packet(uint16_t sequence) {
	ReHandle<struct mbuf> mb(mbuf_alloc(512));
	struct rtp_header header = {};
	header.ver = RTP_VERSION;
	header.seq = sequence;
	header.ts = sequence * 160u;
	header.ssrc = 0x5eed;
	rtp_hdr_encode(mb.get(), &header);
	mbuf_fill(mb.get(), static_cast<uint8_t>(sequence), PayloadBytes);
	mb.get()->pos = 0;
	return mb;
}

// Runs libre's loop until `done`, five seconds at most.
bool runUntil(const std::function<bool()> &done) {
	ReTimer tick;
	const uint64_t deadline = tmr_jiffies() + 5000;
	std::function<void()> check = [&] {
		if (done() || tmr_jiffies() > deadline)
			re_cancel();
		else
			tick.start(5, check);
	};
	tick.start(0, check);
	re_main(nullptr);
	return done();
}

// The other end: its own socket and SRTP contexts, which nothing here restarts.
struct Peer {
	ReHandle<struct udp_sock> socket;
	struct sa address = {};
	ReHandle<struct srtp> send;
	ReHandle<struct srtp> receive;
	int read = 0;
	int unreadable = 0;

	bool open() {
		sa_set_str(&address, "127.0.0.1", 0);
		if (udp_listen(socket.out(), &address, &Peer::onReceive, this) != 0) return false;
		return udp_local_get(socket.get(), &address) == 0;
	}
	static void onReceive(const struct sa *, struct mbuf *mb, void *arg) {
		auto *self = static_cast<Peer *>(arg);
		const bool ok = srtp_decrypt(self->receive.get(), mb) == 0 && mbuf_get_left(mb) == 12 + PayloadBytes;
		++(ok ? self->read : self->unreadable);
	}
};

// Our stream: the RTP socket with its security, counting what reaches RTP intact.
struct Stream {
	ReHandle<struct rtp_sock> rtp;
	struct sa address = {};
	RtpSecurity security;
	int heard = 0;

	bool open() {
		struct sa local;
		sa_set_str(&local, "127.0.0.1", 0);
		if (rtp_listen(rtp.out(), IPPROTO_UDP, &local, 20000, 40000, false, &Stream::onRtp, nullptr, this) != 0)
			return false;
		address = *rtp_local(rtp.get());
		return security.attach(rtp.get()) == 0;
	}
	static void onRtp(const struct sa *, const struct rtp_header *header, struct mbuf *mb, void *arg) {
		auto *self = static_cast<Stream *>(arg);
		if (mbuf_get_left(mb) == PayloadBytes && mbuf_buf(mb)[0] == static_cast<uint8_t>(header->seq)) ++self->heard;
	}
};

// Sends `sequences` both ways and waits for them: true when each end read every one.
bool exchange(Stream &stream, Peer &peer, const std::vector<uint16_t> &sequences) {
	const int read = peer.read, heard = stream.heard;
	for (uint16_t sequence : sequences) {
		auto out = packet(sequence);
		udp_send(static_cast<struct udp_sock *>(rtp_sock(stream.rtp.get())), &peer.address, out.get());
		auto in = packet(sequence);
		srtp_encrypt(peer.send.get(), in.get());
		udp_send(peer.socket.get(), &stream.address, in.get());
	}
	const int count = static_cast<int>(sequences.size());
	return runUntil([&] { return peer.read + peer.unreadable >= read + count && stream.heard >= heard + count; });
}
} // namespace

class TestRtpSecurity : public QObject {
	Q_OBJECT

private slots:
	void initTestCase() { QCOMPARE(libre_init(), 0); }
	void cleanupTestCase() { libre_close(); }

	// Keys kept across a restart go on counting past a rollover; a changed key starts afresh in its direction only.
	void keptKeysKeepCounting() {
		Stream stream;
		Peer peer;
		QVERIFY(stream.open());
		QVERIFY(peer.open());
		const SrtpKey ours = key(1), theirs = key(2);
		QCOMPARE(stream.security.protect(Suite, ours, theirs), 0);
		peer.send = context(theirs);
		peer.receive = context(ours);

		// Across the rollover of the sequence numbers: both ends count one round more.
		QVERIFY(exchange(stream, peer, {65530, 65533, 65535, 0, 1, 4}));
		QCOMPARE(peer.unreadable, 0);

		// A re-INVITE with the same keys.
		QCOMPARE(stream.security.protect(Suite, ours, theirs), 0);
		QVERIFY(exchange(stream, peer, {5, 6, 7, 8}));
		QCOMPARE(peer.unreadable, 0);
		QCOMPARE(stream.security.refused(), uint64_t(0));

		// The peer sends with a new key; what we send goes on under ours.
		const SrtpKey renewed = key(3);
		QCOMPARE(stream.security.protect(Suite, ours, renewed), 0);
		peer.send = context(renewed);
		QVERIFY(exchange(stream, peer, {9, 10, 11}));
		QCOMPARE(peer.unreadable, 0);
		QCOMPARE(stream.security.refused(), uint64_t(0));
		QCOMPARE(stream.heard, 13);
		QCOMPARE(peer.read, 13);
	}
};

QTEST_GUILESS_MAIN(TestRtpSecurity)
#include "tst_vantrope_rtpsecurity.moc"
