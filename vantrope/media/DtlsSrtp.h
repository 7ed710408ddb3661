#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vantrope/internal/ReHandle.h"
#include "vantrope/internal/ReTimer.h"
#include "vantrope/media/RtpSecurity.h"

namespace vantrope::media {

class DtlsIdentity;

// DTLS-SRTP (RFC 5763, 5764) on the RTP port of one call: the handshake in the
// role the SDP gave us, the peer's certificate held against the fingerprint of
// its SDP, and the SRTP keys the handshake exports. Network thread only.
class DtlsSrtp {
public:
	struct Keys {
		enum srtp_suite suite = SRTP_AES_CM_128_HMAC_SHA1_80;
		SrtpKey send;
		SrtpKey receive;
	};
	struct Events {
		// The peer is who its SDP says: media may flow with these keys. Told inside libre's handler.
		std::function<void(const Keys &)> secured;
		// No keys: told from a timer of our own, so the owner may destroy us.
		std::function<void(const std::string &why)> failed;
	};
	// Who starts the handshake (a=setup): the active side is the DTLS client.
	enum class Role { Active, Passive };

	DtlsSrtp(std::shared_ptr<DtlsIdentity> identity, Events events);
	~DtlsSrtp();
	DtlsSrtp(const DtlsSrtp &) = delete;
	DtlsSrtp &operator=(const DtlsSrtp &) = delete;

	// Takes handshakes on the RTP socket from now on: one may come as soon as our SDP is out. 0 or an errno value.
	int listen(struct udp_sock *socket);
	// The peer's "a=fingerprint" value ("sha-256 AB:CD:…") and our role. False for a fingerprint we cannot read.
	bool setPeer(const std::string &fingerprint, Role role);
	// Media starts: the active side sends its hello to `remote`; both wait a bounded time for the keys.
	void start(const struct sa &remote);
	bool isSecure() const { return mSecured; }

private:
	static void onConnect(const struct sa *peer, void *arg);
	static void onEstablished(void *arg);
	static void onReceive(struct mbuf *mb, void *arg);
	static void onClose(int err, void *arg);
	void verify();
	void fail(const std::string &why);

	std::shared_ptr<DtlsIdentity> mIdentity;
	Events mEvents;
	Role mRole = Role::Passive;
	bool mRoleKnown = false;
	std::string mDigestName; // "sha-256" or "sha-1"
	std::vector<uint8_t> mExpected;
	bool mEstablished = false;
	bool mSecured = false;
	bool mFailed = false;
	internal::ReTimer mDeadline;
	internal::ReTimer mReport;
	internal::ReHandle<struct dtls_sock> mSocket;
	internal::ReHandle<struct tls_conn> mConnection;
};

} // namespace vantrope::media
