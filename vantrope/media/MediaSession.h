#pragma once

#include <string>
#include <vector>

#include "vantrope/Enums.h"
#include "vantrope/internal/ReHandle.h"
#include "vantrope/media/AudioStream.h"
#include "vantrope/media/MediaSecurity.h"
#include "vantrope/media/ParticipantStreams.h"
#include "vantrope/media/VideoMedia.h"

namespace vantrope::media {

// The SDP offer/answer of one call and the audio and video streams it sets up.
// Lives in the network thread. Failures are given as the SIP status to answer with;
// video that cannot be agreed is refused alone.
class MediaSession {
public:
	struct Options {
		std::vector<CodecInfo> codecs; // enabled, in order of preference
		MediaSecurity::Settings security;
		bool send = true;
		bool receive = true;
		// Test interface: one outgoing RTP packet in this many is dropped (0: none).
		unsigned dropOneIn = 0;
		VideoMedia::Options video;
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

	// Directions (hold and update). What the next offer or answer asks for; an answer
	// narrows it to what the peer offered.
	// The sound's direction, and the gates of the video lines: a sound only received (a muted
	// microphone) leaves the camera alone, a hold stops both.
	void setDirection(bool send, bool receive, bool videoSend, bool videoReceive);
	// While held, no RTP is sent, whatever the description allows.
	void setHold(bool hold) { mHold = hold; }
	// What both descriptions allow us, after the last offer/answer.
	MediaDirection negotiatedDirection() const;
	// What the peer's last description says of itself; c=0.0.0.0 counts as not receiving.
	MediaDirection remoteDirection() const;

	// What was agreed; valid after a successful receiveOffer/receiveAnswer.
	const CodecInfo &codec() const { return mCodec; }
	// Whether the SDP agreed on encrypted media (the keys may still be on their way).
	bool isSecure() const { return mSecurity.agreed() != MediaEncryption::None; }
	MediaSecurity &security() { return mSecurity; }
	const MediaSecurity &security() const { return mSecurity; }
	// The peer took telephone-events at the agreed codec's rate: DTMF can go in RTP.
	bool takesTelephoneEvents() const { return mEventSendPt >= 0; }
	// Starts or updates the stream with the agreed parameters; without devices, a running stream keeps its own.
	int startAudio(std::unique_ptr<AudioCapture> capture, std::unique_ptr<AudioPlayback> playback);
	AudioStream &audio() { return mAudio; }
	// Video: what the next offer or answer asks for, and the streams as the last one settled.
	void setVideo(VideoMedia::Options options);
	int startVideo();
	VideoMedia &video() { return mVideo; }
	const VideoMedia &video() const { return mVideo; }
	// The second video line, marked as slides (RFC 4796): the shared screen, ours or the peer's.
	// Offered while we share; taken when the peer offers one and we receive video.
	VideoMedia &slides() { return mSlides; }
	// The peer's screen comes on the slides line now.
	bool receivesSlides() const;
	// A conference's own stream for each participant, after the other lines.
	ParticipantStreams &streams() { return mStreams; }
	const ParticipantStreams &streams() const { return mStreams; }
	void close();

private:
	// What the peer's description settles for the stream; in force once its protection is accepted too.
	struct Agreement {
		CodecInfo codec;
		struct sa remote = {};
		// Telephone-events at the codec's rate: the peer's payload type and ours; -1 when it took none.
		int eventSendPt = -1;
		int eventReceivePt = -1;
	};
	// 0 with the codec and address the description allows, or 488.
	int negotiate(Agreement &agreement) const;
	void agree(const Agreement &agreement);
	// The codec of the options with that name (any letter case) and rate, or null.
	const CodecInfo *enabledCodec(const std::string &name, int clockRate) const;
	// Telephone-event formats, one for the clock rate of each codec offered.
	int addTelephoneEvents();
	void findTelephoneEvents(Agreement &agreement) const;
	static bool isWellFormed(const struct mbuf *mb);
	// The video lines of a description: how many, how many carry a label, and whether one is slides.
	struct VideoLines {
		int lines = 0;
		size_t labelled = 0;
		bool slides = false;
	};
	static VideoLines videoLines(const struct mbuf *mb);
	// The slides line's wishes, from the call's video ones.
	VideoMedia::Options slidesOptions() const;

	internal::ReHandle<struct sdp_session> mSdp;
	struct sdp_media *mMedia = nullptr; // owned by mSdp
	Options mOptions;
	AudioStream mAudio;
	MediaSecurity mSecurity; // uses mAudio: declared after it
	VideoMedia mVideo;
	VideoMedia mSlides; // its line after mVideo's: lines pair up in order
	ParticipantStreams mStreams;
	bool mPeerSlides = false; // the peer offered a slides line in this session
	CodecInfo mCodec;
	int mEventSendPt = -1;
	int mEventReceivePt = -1;
	struct sa mRemote = {};
	bool mHold = false;
};

} // namespace vantrope::media
