#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vantrope/Enums.h"
#include "vantrope/internal/ReTimer.h"
#include "vantrope/media/EncryptionState.h"
#include "vantrope/media/RtpSession.h"
#include "vantrope/zrtp/ZrtpAlgorithms.h"

namespace vantrope::zrtp {
class ZidCache;
}

namespace vantrope::media {

class DtlsIdentity;
class DtlsSrtp;
class ZrtpChannel;

// How the media of one call is protected: what our SDP offers or answers (SDES
// keys, a DTLS fingerprint and role, a ZRTP hash), what the peer's SDP allows,
// and the key exchange that runs once media starts. Any encryption the peer
// offers is taken; a plain offer is refused when encryption is mandatory. Lives
// in the network thread with its MediaSession.
class MediaSecurity {
public:
	struct Settings {
		MediaEncryption wanted = MediaEncryption::None;
		// No media in the clear: a plain offer is refused, a failed ZRTP exchange ends the call.
		bool mandatory = false;
		std::shared_ptr<zrtp::ZidCache> zidCache;
		std::vector<zrtp::KeyAgreement> zrtpKeyAgreements; // empty: the engine's own order
		std::shared_ptr<DtlsIdentity> dtlsIdentity;        // the core's; null: no DTLS-SRTP
	};
	struct Events {
		// The keys in force changed: the new state.
		std::function<void(const EncryptionState &)> changed;
		// The call cannot go on as agreed (a DTLS peer that is not who its SDP says, a
		// mandatory exchange that failed). Told outside libre's handlers: the owner may end the call.
		std::function<void(const std::string &why)> failed;
	};

	MediaSecurity();
	~MediaSecurity();
	MediaSecurity(const MediaSecurity &) = delete;
	MediaSecurity &operator=(const MediaSecurity &) = delete;

	void setEvents(Events events) { mEvents = std::move(events); }
	// The SDP profile of an offer for `wanted`.
	static const char *profileFor(MediaEncryption wanted);
	// Binds to the call's description, one of its media lines and that line's stream, before any offer or answer.
	void prepare(struct sdp_session *session, struct sdp_media *media, RtpSession &stream, Settings settings);
	// Sets the attributes of our offer. 0, or an errno value when `wanted` cannot be offered.
	int prepareOffer();
	// The peer's offer was decoded: 0 with our answer's attributes set, or 488.
	int takeOffer();
	// The peer's answer to our offer was decoded: 0 or 488.
	int takeAnswer();
	// The stream is about to start: the keys known now (SDES), the RTCP port, and no media before the keys.
	void configure(StreamProtection &stream);
	// The stream runs towards `remote`: the key exchange begins.
	void start(const struct sa &remote);
	void close();

	// What the SDP settled on; the keys may still be coming.
	MediaEncryption agreed() const { return mAgreed; }
	// ZRTP: the user's pick among the remote tokens, " " for none; the verdict (false without ZRTP).
	bool checkAuthenticationToken(const std::string &token);

private:
	// Our attributes for `kind`, in an offer or in an answer.
	void writeAttributes(MediaEncryption kind, bool offer);
	// What the peer's SDP says for `kind`: 0, or 488 when it cannot be used.
	int readPeer(MediaEncryption kind);
	bool ensureDtls();
	void ensureZrtp();
	int readDtlsPeer();
	void readZrtpHash();
	void secured(EncryptionState state);
	void fail(const std::string &why);

	struct sdp_session *mSession = nullptr; // the MediaSession's
	struct sdp_media *mMedia = nullptr;
	RtpSession *mStream = nullptr;
	Settings mSettings;
	Events mEvents;
	MediaEncryption mOffered = MediaEncryption::None;
	MediaEncryption mAgreed = MediaEncryption::None;
	bool mStarted = false;
	internal::ReTimer mReport;
	// SDES
	SrtpKey mLocalKey;
	SrtpKey mRemoteKey;
	std::string mCryptoTag = "1";
	// DTLS
	bool mRtcpMux = false;
	bool mActive = false;
	std::unique_ptr<DtlsSrtp> mDtls;
	// ZRTP
	std::unique_ptr<ZrtpChannel> mZrtp;
};

} // namespace vantrope::media
