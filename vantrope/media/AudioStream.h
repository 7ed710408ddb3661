#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "vantrope/internal/ReHandle.h"
#include "vantrope/internal/ReTimer.h"
#include "vantrope/media/AudioCodec.h"
#include "vantrope/media/AudioIo.h"
#include "vantrope/media/MediaFileWriter.h"
#include "vantrope/media/RtpSession.h"
#include "vantrope/media/TelephoneEventReceiver.h"
#include "vantrope/media/TelephoneEventSender.h"

struct aubuf;

namespace vantrope::media {

// Counters of one stream, read from the core's thread while the network thread runs it.
struct AudioStreamStats {
	uint64_t packetsSent = 0;
	uint64_t packetsReceived = 0;
	// RTP packets, headers included.
	uint64_t bytesSent = 0;
	uint64_t bytesReceived = 0;
	uint64_t packetsLost = 0;
	uint64_t packetsRefused = 0; // undecodable or failing authentication
	double jitterMs = 0;         // interarrival jitter of what we receive (RFC 3550)
	double jitterBufferMs = 0;   // sound waiting to be played
	// From the peer's latest RTCP reception report on what we send.
	unsigned peerReports = 0;
	double peerFractionLost = 0; // 0 to 1, over the report's interval
	double peerJitterMs = 0;
	uint32_t roundTripUs = 0;
	int addressFamily = 0;        // of the peer's RTP address: AF_INET or AF_INET6
	std::string srtpSuite;        // empty for plain RTP
	uint64_t atMs = 0;            // when the figures were read, on the network thread's clock
	uint64_t startedAtMs = 0;     // when the stream first started, on the same clock
	float captureLevel = -120.f;  // dBFS of the last frame sent
	float playbackLevel = -120.f; // dBFS of the last frame played
	float playbackPeak = -120.f;  // loudest frame played so far
};

// The RTP/RTCP audio of one call. Made, used and destroyed in the network
// thread; stats() and the level reads may come from any thread.
class AudioStream {
public:
	struct Settings {
		CodecInfo codec;
		struct sa remote; // RTP address of the peer; RTCP on the next port
		bool send = true;
		bool receive = true;
		StreamProtection protection;
		std::unique_ptr<AudioCapture> capture;
		std::unique_ptr<AudioPlayback> playback;
		// RFC 4733 telephone-events at the codec's clock rate: the payload type the peer
		// takes them on and ours; -1 when the peer took none.
		int telephoneEventSendPt = -1;
		int telephoneEventReceivePt = -1;
		// Test interface: one RTP packet in this many is dropped on its way out (0: none).
		unsigned dropOneIn = 0;
	};

	AudioStream();
	~AudioStream();
	AudioStream(const AudioStream &) = delete;
	AudioStream &operator=(const AudioStream &) = delete;

	// Binds the RTP and RTCP sockets on a free even port. 0 or an errno value.
	int open(const struct sa &localIp);
	uint16_t localPort() const { return mRtp.localPort(); }
	// Starts sending and receiving; may be called again with new settings (re-INVITE).
	int start(Settings settings);
	void stop();
	// Sound that lingers in the jitter buffer is dropped: for a stream mixed in a conference, which
	// no echo canceller follows (a drop there sets a canceller back).
	void setTrimming(bool trimming) { mTrimming = trimming; }
	bool isRunning() const { return mRunning; }

	// Where the stream's sound comes from and goes to from now on, without a restart.
	void replaceAudio(std::unique_ptr<AudioCapture> capture, std::unique_ptr<AudioPlayback> playback);
	// One side alone (another microphone or speaker chosen): the RTP stream, its timestamps and
	// sequence numbers go on as they were.
	void replaceCapture(std::unique_ptr<AudioCapture> capture);
	void replacePlayback(std::unique_ptr<AudioPlayback> playback);
	void setMicrophoneMuted(bool muted) { mMicMuted = muted; }
	void setSpeakerMuted(bool muted) { mSpeakerMuted = muted; }
	// Records both directions, mixed, into a Matroska file, with a track of pictures when `video`
	// has a size; false when it cannot be written.
	bool startRecording(const std::string &path, const VideoTrackFormat &video = {});
	// The call's picture of now, into the recording's pictures, kept as the peer coded it where
	// the file can take that. True when the recording wants the peer's next picture a key frame,
	// at most once a second: a peer that does not answer is not asked at every picture.
	bool recordPicture(const VideoPicture &picture, const CodedPicture &coded);
	void stopRecording();
	bool isRecording() const { return mRecording; }

	AudioStreamStats stats() const;

	// DTMF as telephone-events, sent in place of audio; false when the peer took none.
	bool sendDtmf(char digit);
	// Told, in the network thread, of each DTMF digit the peer sends; kept across restarts.
	void setDtmfReceiver(std::function<void(char)> receiver) { mDtmfReceived = std::move(receiver); }
	bool takesTelephoneEvents() const { return mEventSendPt >= 0; }

	// Media security: what guards the sockets, which key exchanges share.
	RtpSession &rtp() { return mRtp; }

private:
	static void onRtp(const struct sa *src, const struct rtp_header *hdr, struct mbuf *mb, void *arg);
	static void onRtcp(const struct sa *src, struct rtcp_msg *msg, void *arg);
	void tick();
	// A stream that feeds a mix moves its ticks ahead of the peer's, once a window of its packets came.
	void followPeerClock();
	// After a read: drops what waited in the jitter buffer all through the last window (while trimming).
	void trimJitter(size_t frame);
	void receive(const struct rtp_header &hdr, struct mbuf *mb);
	// `samples` of mDecoded came in: into the jitter buffer, and to a playback that takes them as they come.
	void arrived(size_t samples);
	void receiveReport(const struct rtcp_msg &msg);
	void scheduleTick();
	// Sends one RTP packet of `size` payload bytes already in `mb`; false when it did not go.
	bool send(struct mbuf *mb, size_t size, bool marker, int payloadType, uint32_t timestamp);
	bool isTelephoneEvent(int payloadType) const;

	RtpSession mRtp;
	internal::ReHandle<struct aubuf> mJitter;
	size_t mLeastBuffered = SIZE_MAX; // samples, the least after a read in this window
	int mWindowTicks = 0;
	bool mTrimming = false;
	internal::ReTimer mTimer;
	uint64_t mNextTick = 0;
	std::array<int, 20> mArrivalPhases{}; // the peer's packets by the millisecond of the frame they came in
	int mArrivalCount = 0;

	CodecInfo mCodec;
	struct sa mRemote = {};
	bool mSend = true;
	bool mReceive = true;
	std::unique_ptr<AudioEncoder> mEncoder;
	std::unique_ptr<AudioDecoder> mDecoder;
	std::unique_ptr<AudioCapture> mCapture;
	std::unique_ptr<AudioPlayback> mPlayback;
	bool mPlaysOnArrival = false; // the playback buffers for itself (AudioPlayback::waiting)
	MediaFileWriter mRecorder;
	std::atomic<bool> mRecording{false};
	uint64_t mRecordedAtMs = 0;      // when the recording's sound was last written, on tmr_jiffies()
	uint64_t mKeyFrameAskedAtMs = 0; // when the recording last wanted a key frame of the peer
	std::atomic<bool> mRunning{false};
	std::atomic<bool> mMicMuted{false};
	std::atomic<bool> mSpeakerMuted{false};
	uint32_t mTimestamp = 0;
	bool mFirstPacket = true;
	bool mHaveSequence = false;
	uint16_t mLastSequence = 0;
	uint32_t mLastTransit = 0;
	double mJitterEstimate = 0; // in timestamp units
	std::vector<int16_t> mCaptured;
	std::vector<int16_t> mPlayed;
	std::vector<int16_t> mDecoded;

	// DTMF.
	int mEventSendPt = -1;
	int mEventReceivePt = -1;
	std::function<void(char)> mDtmfReceived;
	TelephoneEventSender mEventSender;
	TelephoneEventReceiver mEventReceiver;

	mutable std::mutex mStatsMutex;
	AudioStreamStats mStats;
};

} // namespace vantrope::media
