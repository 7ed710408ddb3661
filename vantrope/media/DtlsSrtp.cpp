#include "vantrope/media/DtlsSrtp.h"

#include <cstring>
#include <openssl/crypto.h>
#include <re.h>
#include <strings.h>

#include "vantrope/internal/Log.h"
#include "vantrope/media/DtlsIdentity.h"

namespace vantrope::media {

namespace {
// Above the stream's own helper; each passes on what is not its own (RFC 7983).
constexpr int DtlsLayer = 20;
// Master key and salt of the AES-128 suites.
constexpr size_t kSrtpKeyBytes = 30;
// A handshake that has not ended by then will not: the peer is silent or something drops it.
constexpr uint64_t HandshakeTimeoutMs = 10000;

// "AB:CD:…" into bytes; empty when it is not that.
std::vector<uint8_t> digestBytes(const std::string &text) {
	std::vector<uint8_t> bytes;
	for (size_t i = 0; i < text.size(); i += 3) {
		if (i + 2 > text.size() || (i + 2 < text.size() && text[i + 2] != ':')) return {};
		const auto hex = [](char c) {
			if (c >= '0' && c <= '9') return c - '0';
			if (c >= 'a' && c <= 'f') return c - 'a' + 10;
			if (c >= 'A' && c <= 'F') return c - 'A' + 10;
			return -1;
		};
		const int high = hex(text[i]), low = hex(text[i + 1]);
		if (high < 0 || low < 0) return {};
		bytes.push_back(static_cast<uint8_t>(high << 4 | low));
	}
	return bytes;
}
} // namespace

DtlsSrtp::DtlsSrtp(std::shared_ptr<DtlsIdentity> identity, Events events) :
    mIdentity(std::move(identity)), mEvents(std::move(events)) {}

DtlsSrtp::~DtlsSrtp() = default;

int DtlsSrtp::listen(struct udp_sock *socket) {
	if (!mIdentity || !socket) return EINVAL;
	return dtls_listen(mSocket.out(), nullptr, socket, 2, DtlsLayer, &DtlsSrtp::onConnect, this);
}

bool DtlsSrtp::setPeer(const std::string &fingerprint, Role role) {
	const size_t space = fingerprint.find(' ');
	// A name and blanks with no digest after them is as unreadable as no blank at all.
	const size_t digestStart = space == std::string::npos ? space : fingerprint.find_first_not_of(' ', space);
	if (digestStart == std::string::npos) return false;
	const std::string name = fingerprint.substr(0, space);
	const auto digest = digestBytes(fingerprint.substr(digestStart));
	const bool sha256 = strcasecmp(name.c_str(), "sha-256") == 0 && digest.size() == 32;
	const bool sha1 = strcasecmp(name.c_str(), "sha-1") == 0 && digest.size() == 20;
	if (!sha256 && !sha1) return false;
	mDigestName = sha256 ? "sha-256" : "sha-1";
	mExpected = digest;
	mRole = role;
	mRoleKnown = true;
	verify();
	return true;
}

void DtlsSrtp::start(const struct sa &remote) {
	if (mSecured || mFailed || !mSocket) return;
	if (mRole == Role::Active && !mConnection) {
		const int error = dtls_connect(mConnection.out(), mIdentity->context(), mSocket.get(), &remote,
		                               &DtlsSrtp::onEstablished, &DtlsSrtp::onReceive, &DtlsSrtp::onClose, this);
		if (error) return fail("the DTLS handshake cannot start: " + std::string(strerror(error)));
	}
	if (!mDeadline.isRunning())
		mDeadline.start(HandshakeTimeoutMs, [this] { fail("the DTLS handshake did not complete in time"); });
}

void DtlsSrtp::onConnect(const struct sa *peer, void *arg) {
	auto *self = static_cast<DtlsSrtp *>(arg);
	// One handshake per call, and none from a peer that waits for ours.
	if (self->mConnection || self->mFailed || (self->mRoleKnown && self->mRole == Role::Active)) return;
	const int error = dtls_accept(self->mConnection.out(), self->mIdentity->context(), self->mSocket.get(),
	                              &DtlsSrtp::onEstablished, &DtlsSrtp::onReceive, &DtlsSrtp::onClose, self);
	if (error) internal::logWarning("DTLS: a handshake from the peer cannot be taken: " + std::string(strerror(error)));
	(void)peer;
}

void DtlsSrtp::onEstablished(void *arg) {
	auto *self = static_cast<DtlsSrtp *>(arg);
	self->mEstablished = true;
	// Before the peer's SDP is known (its answer may come after its handshake), the check waits for setPeer.
	self->verify();
}

void DtlsSrtp::onReceive(struct mbuf *, void *) {
	// No application data travels on this association.
}

void DtlsSrtp::onClose(int err, void *arg) {
	auto *self = static_cast<DtlsSrtp *>(arg);
	if (self->mSecured) return; // the keys stay good after the peer's close_notify
	self->fail("the DTLS handshake failed: " + std::string(err ? strerror(err) : "closed by the peer"));
}

void DtlsSrtp::verify() {
	if (!mEstablished || mExpected.empty() || mSecured || mFailed || !mConnection) return;
	uint8_t shown[32];
	const bool sha256 = mDigestName == "sha-256";
	const size_t size = sha256 ? 32 : 20;
	if (tls_peer_fingerprint(mConnection.get(), sha256 ? TLS_FINGERPRINT_SHA256 : TLS_FINGERPRINT_SHA1, shown,
	                         sizeof shown) != 0 ||
	    mExpected.size() != size || CRYPTO_memcmp(shown, mExpected.data(), size) != 0)
		return fail("the peer's DTLS certificate does not match the fingerprint of its SDP");
	Keys keys;
	SrtpKey client(kSrtpKeyBytes), server(kSrtpKeyBytes);
	if (tls_srtp_keyinfo(mConnection.get(), &keys.suite, client.data(), client.size(), server.data(), server.size()) !=
	    0)
		return fail("the DTLS handshake agreed on no SRTP protection");
	// The client (active side) sends with the client's key.
	keys.send = mRole == Role::Active ? client : server;
	keys.receive = mRole == Role::Active ? server : client;
	OPENSSL_cleanse(client.data(), client.size());
	OPENSSL_cleanse(server.data(), server.size());
	mSecured = true;
	mDeadline.cancel();
	if (mEvents.secured) mEvents.secured(keys);
	OPENSSL_cleanse(keys.send.data(), keys.send.size());
	OPENSSL_cleanse(keys.receive.data(), keys.receive.size());
}

void DtlsSrtp::fail(const std::string &why) {
	if (mFailed || mSecured) return;
	mFailed = true;
	mDeadline.cancel();
	internal::logWarning("DTLS: " + why);
	mReport.start(0, [this, why] {
		if (mEvents.failed) mEvents.failed(why);
	});
}

} // namespace vantrope::media
