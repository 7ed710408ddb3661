#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "vantrope/internal/ReHandle.h"
#include "vantrope/internal/ReTimer.h"
#include "vantrope/media/BitrateController.h"
#include "vantrope/media/RtpPacket.h"
#include "vantrope/media/RtpSession.h"
#include "vantrope/media/VideoCapture.h"
#include "vantrope/media/VideoCodec.h"
#include "vantrope/media/VideoSender.h"

namespace vantrope::media {

// Counters of one video stream, read from any thread.
struct VideoStreamStats {
	uint64_t picturesSent = 0;
	uint64_t keyFramesSent = 0;
	uint64_t picturesReceived = 0;
	uint64_t packetsSent = 0;
	uint64_t packetsReceived = 0;
	uint64_t pictureLossRequestsSent = 0;
	uint64_t pictureLossRequestsReceived = 0;
	// RTP packets, headers included.
	uint64_t bytesSent = 0;
	uint64_t bytesReceived = 0;
	// Of the peer's packets, as RTCP counts them.
	uint64_t packetsLost = 0;
	double jitterMs = 0;
	// From the peer's latest RTCP reception report on what we send.
	unsigned peerReports = 0;
	double peerFractionLost = 0; // 0 to 1, over the report's interval
	double peerJitterMs = 0;
	uint32_t roundTripUs = 0;
	// The size of the last picture sent and of the last one shown.
	int sentWidth = 0;
	int sentHeight = 0;
	int receivedWidth = 0;
	int receivedHeight = 0;
	// What the encoder aims at now, as the peer's reports allow.
	int targetKbps = 0;
	std::string codec;
	uint64_t atMs = 0;        // when the figures were read, on the network thread's clock
	uint64_t startedAtMs = 0; // when the stream first started, on the same clock
};

// The RTP/RTCP video of one call: pictures of its capture encoded (in a thread of
// their own) and sent at the stream's rate, what the peer sends decoded and handed on. A lost or undecodable
// picture asks the peer for a key frame (PLI); the peer's PLI or FIR is answered with
// one. Made, used and destroyed in the network thread, but for stats().
class VideoStream {
public:
	// The decoded picture, which the callee may take (the next one is decoded into other planes),
	// and the peer's coded form of it.
	using Show = std::function<void(VideoPicture &, const CodedPicture &)>;
	struct Settings {
		VideoCodecInfo codec;        // payload type as the peer takes it
		int receivePayloadType = -1; // ours for the codec, which the peer may send with; -1: the codec's
		struct sa remote;            // RTP address of the peer; RTCP on the next port unless muxed
		bool send = true;
		bool receive = true;
		StreamProtection protection;
		// Its bit rate is the most the stream may send: the peer's reports steer it below.
		VideoEncoderSettings encoding;
		// Null: the stream goes on with the capture it has.
		std::unique_ptr<VideoCapture> capture;
		// Test interface: one RTP packet in this many is dropped on its way out (0: none).
		unsigned dropOneIn = 0;
		// Sends what forward() is given, coded elsewhere: no encoder, no decoder, no capture.
		bool relay = false;
	};

	VideoStream();
	~VideoStream();
	VideoStream(const VideoStream &) = delete;
	VideoStream &operator=(const VideoStream &) = delete;

	// Binds the RTP and RTCP sockets on a free even port. 0 or an errno value.
	int open(const struct sa &localIp);
	uint16_t localPort() const { return mRtp.localPort(); }
	// Starts or updates (re-INVITE) the stream. 0, or ENOTSUP for a codec this library cannot run.
	int start(Settings settings);
	void stop();
	bool isRunning() const { return mRunning; }
	// Where decoded pictures go, in the network thread; kept across restarts.
	void setShow(Show show) { mShow = std::move(show); }
	// Where the peer's packets go undecoded while set (a forwarder's), in place of the decoder.
	using Forward = std::function<void(const RtpPacket &)>;
	void setForward(Forward forward) { mForward = std::move(forward); }
	// The packet sent on as it is, with this stream's own numbering, when its codec is ours (a relay,
	// or a stream whose own capture gives nothing).
	void forward(const RtpPacket &packet);
	// What the peer's picture-loss or full-intra requests ask of whoever codes what it is sent, while
	// that is not our own encoder (a relay, or a line a forwarder sends on).
	void setKeyFrameRequested(std::function<void()> requested) { mKeyFrameRequested = std::move(requested); }

	// Asks the peer for a key frame, at most one request a round trip.
	void askPeerForKeyFrame() {
		mRequestPending = true;
		askForKeyFrame();
	}

	VideoStreamStats stats() const;
	// Network thread: the counters, with what RTCP knows now of the peer's packets.
	VideoStreamStats report() const;
	// Pictures come from `capture` from now on (another camera, a local conference's pictures, the
	// camera again), the next one a key frame; the RTP stream goes on.
	void replaceCapture(std::unique_ptr<VideoCapture> capture) { mSender.replaceCapture(std::move(capture)); }

	RtpSession &rtp() { return mRtp; }

private:
	static void onRtp(const struct sa *src, const struct rtp_header *hdr, struct mbuf *mb, void *arg);
	static void onRtcp(const struct sa *src, struct rtcp_msg *msg, void *arg);
	void receive(const struct rtp_header &hdr, struct mbuf *mb);
	void receiveFeedback(const struct rtcp_msg &msg);
	// The peer's report on what we send: figures, and the bit rate that follows.
	void receiveReport(const struct rtcp_msg &msg);
	void askForKeyFrame();
	void scheduleTick();
	void tick();
	void send(VideoSender::Picture &picture);
	bool sends() const;

	RtpSession mRtp;
	internal::ReTimer mTimer;
	uint64_t mNextTick = 0;
	bool mRunning = false;

	VideoCodecInfo mCodec;
	int mReceivePt = -1;
	struct sa mRemote = {};
	bool mSend = true;
	bool mReceive = true;
	int mIntervalMs = 33;
	std::unique_ptr<VideoDecoder> mDecoder;
	VideoEncoderSettings mEncoding;
	BitrateController mRate;
	int64_t mFirstCaptureUs = -1;
	uint32_t mTimestampBase = 0;

	Show mShow;
	Forward mForward;
	bool mRelay = false;
	std::function<void()> mKeyFrameRequested;
	uint64_t mLastRequestMs = 0;
	bool mRequestPending = false;
	VideoPicture mDecoded;
	uint32_t mReceivedSource = 0;

	mutable std::mutex mStatsMutex;
	VideoStreamStats mStats;
	// Last: its worker calls back into the members above until it is stopped.
	VideoSender mSender;
};

} // namespace vantrope::media
