#pragma once

#include <string>
#include <vector>

#include "vantrope/internal/ReHandle.h"
#include "vantrope/media/AudioStream.h"
#include "vantrope/media/MediaSecurity.h"

namespace vantrope::media {

// The SDP offer/answer of one call and the audio stream it sets up. Lives in
// the network thread. Failures are given as the SIP status to answer with.
class MediaSession {
public:
	struct Options {
		std::vector<CodecInfo> codecs; // enabled, in order of preference
		MediaSecurity::Settings security;
		bool send = true;
		bool receive = true;
		// Test interface: one outgoing RTP packet in this many is dropped (0: none).
		unsigned dropOneIn = 0;
	};

	MediaSession() = default;
	MediaSession(const MediaSession &) = delete;
	MediaSession &operator=(const MediaSession &) = delete;

	// 0 or an errno value.
	int open(const struct sa &localIp, Options options);
	// The offer to send; null on failure.
	internal::ReHandle<struct mbuf> createOffer();
	// The peer's offer: 0 and the answer in `answer`, or 400 (unreadable) or 488 (nothing in common).
	int receiveOffer(struct mbuf *offer, struct mbuf **answer);
	// The peer's answer to our offer: 0, 400 or 488.
	int receiveAnswer(struct mbuf *answer);

	// What was agreed; valid after a successful receiveOffer/receiveAnswer.
	const CodecInfo &codec() const { return mCodec; }
	// Whether the SDP agreed on encrypted media (the keys may still be on their way).
	bool isSecure() const { return mSecurity.agreed() != MediaEncryption::None; }
	MediaSecurity &security() { return mSecurity; }
	const MediaSecurity &security() const { return mSecurity; }
	// The peer took telephone-events at the agreed codec's rate: DTMF can go in RTP.
	bool takesTelephoneEvents() const { return mEventSendPt >= 0; }
	// Starts or updates the stream with the agreed parameters.
	int startAudio(std::unique_ptr<AudioCapture> capture, std::unique_ptr<AudioPlayback> playback);
	AudioStream &audio() { return mAudio; }
	void close();

private:
	int negotiate();
	// The codec of the options with that name (any letter case) and rate, or null.
	const CodecInfo *enabledCodec(const std::string &name, int clockRate) const;
	// Telephone-event formats, one for the clock rate of each codec offered.
	int addTelephoneEvents();
	void agreeTelephoneEvents();
	static bool isWellFormed(const struct mbuf *mb);

	internal::ReHandle<struct sdp_session> mSdp;
	struct sdp_media *mMedia = nullptr; // owned by mSdp
	Options mOptions;
	AudioStream mAudio;
	MediaSecurity mSecurity; // uses mAudio: declared after it
	CodecInfo mCodec;
	int mEventSendPt = -1;
	int mEventReceivePt = -1;
	struct sa mRemote = {};
};

} // namespace vantrope::media
