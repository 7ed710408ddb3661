/*
 * Runs one RTP video stream in both directions and steers it by RTCP. Pictures encoded by
 * mSender's worker arrive at send() in the network thread, while a relay's packets come through
 * forward(); both leave through mRtp. Incoming RTP reaches receive(), which hands it to mForward
 * or else decodes and shows it. Incoming RTCP reaches receiveFeedback(), which passes on key frame
 * requests and lets loss reports set the bit rate. open() must come before start(), and start()
 * may be called again on a running stream to change its settings.
 */
#include "vantrope/media/VideoStream.h"

#include <algorithm>
#include <re.h>

#include "vantrope/internal/Log.h"

namespace vantrope::media {

namespace {
constexpr int VideoClockRate = 90000;
// RFC 5104 §4.3.1: the full intra request of the codec-control messages.
constexpr int PsfbFir = 4;
// A key frame takes a round trip to come: no new request before then.
constexpr uint64_t RequestIntervalMs = 300;
} // namespace

VideoStream::VideoStream() : mSender([this](VideoSender::Picture &picture) { send(picture); }) {}

VideoStream::~VideoStream() {
	stop();
}

int VideoStream::open(const struct sa &localIp) {
	return mRtp.open(localIp, &VideoStream::onRtp, &VideoStream::onRtcp, this);
}

int VideoStream::start(Settings settings) {
	if (!mRtp) return EINVAL;
	// The most it may send; the peer's reports keep it below while they tell of losses.
	mRate.setCeiling(settings.encoding.bitrateKbps);
	mRelay = settings.relay;
	// Only a new codec or picture size needs new coders. Going from 640x480 to 1280x720 replaces
	// both, while a change from 600 to 400 kbps goes through setBitrate() below and keeps the
	// encoder's stream.
	const bool codecChanged =
	    !mRelay && (!mDecoder || mCodec.name != settings.codec.name || mEncoding.width != settings.encoding.width ||
	                mEncoding.height != settings.encoding.height);
	if (codecChanged) {
		auto encoding = settings.encoding;
		encoding.bitrateKbps = mRate.target();
		auto encoder = createVideoEncoder(settings.codec, encoding);
		auto decoder = createVideoDecoder(settings.codec);
		// Both are made before either is put to use, so a failure here leaves the former pair in
		// place.
		if (!encoder || !decoder) return ENOTSUP;
		mSender.use(nullptr, std::move(encoder), settings.encoding.framesPerSecond);
		mDecoder = std::move(decoder);
	}
	if (const int error = mRtp.protect(settings.protection)) return error;
	mCodec = settings.codec;
	mReceivePt = settings.receivePayloadType >= 0 ? settings.receivePayloadType : mCodec.payloadType;
	mEncoding = settings.encoding;
	mRemote = settings.remote;
	mReceive = settings.receive;
	// Sending again (after hold, or a camera switched on): the peer's decoder starts from a key frame.
	if (settings.send && !mSend) mSender.requestKeyFrame();
	// Set only after the test above, which needs the old value.
	mSend = settings.send;
	mIntervalMs = 1000 / std::max(1, mEncoding.framesPerSecond);
	// A null capture leaves the current one. This may wait for a picture in progress, because the
	// worker holds the same lock while it captures and encodes.
	mSender.use(std::move(settings.capture), nullptr, mEncoding.framesPerSecond);
	mRtp.dropOneIn(settings.dropOneIn);
	mRtp.startRtcp(mRemote, settings.protection.rtcpMux, VideoClockRate);
	mSender.setBitrate(mRate.target());
	{
		std::lock_guard<std::mutex> lock(mStatsMutex);
		mStats.codec = mCodec.name;
		mStats.targetKbps = mRate.target();
		if (!mStats.startedAtMs) mStats.startedAtMs = tmr_jiffies();
	}
	if (!mRunning) {
		// A relay sends what it is handed, in the network thread: no coding thread.
		if (const int error = mRelay ? 0 : mSender.start()) return error;
		mRunning = true;
		// RTP wants a random first timestamp; it is drawn when the stream begins to run, so a
		// later start() does not make the timestamps jump.
		mTimestampBase = rand_u32();
		mNextTick = tmr_jiffies();
		scheduleTick();
	}
	// Comes after mRunning is set, since sends() is false without it.
	mSender.setActive(sends());
	return 0;
}

void VideoStream::stop() {
	// The worker ends first and its queue goes with it, so no picture reaches send() once the RTP
	// session is closed.
	mSender.stop();
	mTimer.cancel();
	mRunning = false;
	mRtp.close();
	// Without a decoder, the next start() makes a new encoder and decoder unless it is a relay's.
	mDecoder.reset();
}

bool VideoStream::sends() const {
	return mRunning && mSend && !sa_is_any(&mRemote) && mRtp.security().letsMediaOut();
}

VideoStreamStats VideoStream::stats() const {
	std::lock_guard<std::mutex> lock(mStatsMutex);
	return mStats;
}

VideoStreamStats VideoStream::report() const {
	VideoStreamStats stats = this->stats();
	stats.atMs = tmr_jiffies();
	struct rtcp_stats rtcp = {};
	if (mRtp && mRtp.peerSsrc() && rtcp_stats(mRtp.get(), mRtp.peerSsrc(), &rtcp) == 0) {
		// RTCP's loss count is signed and falls below zero when duplicates arrive; cast unclamped,
		// it would become a huge number.
		stats.packetsLost = static_cast<uint64_t>(std::max(0, rtcp.rx.lost));
		stats.jitterMs = rtcp.rx.jit / 1000.0;
		stats.roundTripUs = rtcp.rtt;
	}
	return stats;
}

// Ticks keep to a grid: at 33 ms, if the tick due at 1000 runs at 1040, the next is due at 1033
// and fires at once, and the one after at 1066. More than five intervals behind, the grid restarts
// from now.
void VideoStream::scheduleTick() {
	mNextTick += static_cast<uint64_t>(mIntervalMs);
	const uint64_t now = tmr_jiffies();
	if (mNextTick + 5u * static_cast<uint64_t>(mIntervalMs) < now) mNextTick = now;
	mTimer.start(mNextTick > now ? mNextTick - now : 0, [this] {
		tick();
		if (mRunning) scheduleTick();
	});
}

void VideoStream::tick() {
	// Repeats a request that was held back or lost, even if no further packet arrives to prompt
	// it.
	if (mRequestPending) askForKeyFrame();
	// The keys of DTLS come during the call.
	mSender.setActive(sends());
}

void VideoStream::send(VideoSender::Picture &picture) {
	// Sending may have ended while the picture waited in the queue.
	if (!sends()) return;
	// The 90 kHz clock runs with the capture's.
	if (mFirstCaptureUs < 0) mFirstCaptureUs = picture.captureUs;
	// A picture captured 100000 microseconds after the first is 9000 ticks later. The cast wraps
	// as RTP timestamps do, and all packets of the picture share the value.
	const uint32_t timestamp =
	    mTimestampBase + static_cast<uint32_t>((picture.captureUs - mFirstCaptureUs) * VideoClockRate / 1000000);
	uint64_t sent = 0, bytes = 0;
	mRtp.setContributor(picture.source);
	// rtp_send() writes the header in front of the payload, so the buffer keeps space there,
	// enough for a contributor too.
	constexpr size_t room = RtpSession::kContributorRoom + RTP_HEADER_SIZE;
	const size_t header = RTP_HEADER_SIZE + (picture.source ? RtpSession::kContributorRoom : 0);
	for (const auto &packet : picture.packets) {
		internal::ReHandle<struct mbuf> mb(mbuf_alloc(room + packet.payload.size()));
		if (!mb) return;
		mb.get()->pos = mb.get()->end = room;
		mbuf_write_mem(mb.get(), packet.payload.data(), packet.payload.size());
		mb.get()->pos = room;
		if (rtp_send(mRtp.get(), &mRemote, false, packet.marker, static_cast<uint8_t>(mCodec.payloadType), timestamp,
		             mb.get()) == 0) {
			++sent;
			bytes += header + packet.payload.size();
		}
	}
	std::lock_guard<std::mutex> lock(mStatsMutex);
	++mStats.picturesSent;
	mStats.bytesSent += bytes;
	mStats.sentWidth = picture.width;
	mStats.sentHeight = picture.height;
	if (picture.keyFrame) ++mStats.keyFramesSent;
	mStats.packetsSent += sent;
}

void VideoStream::forward(const RtpPacket &packet) {
	// Packets go out under our codec's payload type, so another codec's would be misread by the
	// peer.
	if (!sends() || packet.codec != mCodec.name) return;
	constexpr size_t room = RtpSession::kContributorRoom + RTP_HEADER_SIZE;
	internal::ReHandle<struct mbuf> mb(mbuf_alloc(room + packet.size));
	if (!mb) return;
	mb.get()->pos = mb.get()->end = room;
	mbuf_write_mem(mb.get(), packet.payload, packet.size);
	mb.get()->pos = room;
	mRtp.setContributor(packet.source);
	if (rtp_send(mRtp.get(), &mRemote, false, packet.marker, static_cast<uint8_t>(mCodec.payloadType), packet.timestamp,
	             mb.get()) != 0)
		return;
	std::lock_guard<std::mutex> lock(mStatsMutex);
	++mStats.packetsSent;
	mStats.bytesSent += RTP_HEADER_SIZE + (packet.source ? RtpSession::kContributorRoom : 0) + packet.size;
	if (packet.marker) ++mStats.picturesSent;
}

void VideoStream::onRtp(const struct sa *, const struct rtp_header *hdr, struct mbuf *mb, void *arg) {
	static_cast<VideoStream *>(arg)->receive(*hdr, mb);
}

void VideoStream::receive(const struct rtp_header &hdr, struct mbuf *mb) {
	if (!mRunning || !mReceive || (hdr.pt != mCodec.payloadType && hdr.pt != mReceivePt)) return;
	mRtp.hearPeer(hdr.ssrc);
	if (mForward) {
		// Passed on as it came: whoever receives it decodes it.
		RtpPacket packet{mCodec.name, hdr.m != 0, hdr.ts, mbuf_buf(mb), mbuf_get_left(mb)};
		// The payload still lies in libre's buffer: mForward has to send or copy it before it
		// returns.
		mForward(packet);
		std::lock_guard<std::mutex> lock(mStatsMutex);
		++mStats.packetsReceived;
		mStats.bytesReceived += mb->pos + mbuf_get_left(mb);
		if (packet.marker) ++mStats.picturesReceived;
		return;
	}
	if (!mDecoder) return;
	// A mixer names whose picture its packets carry.
	mReceivedSource = hdr.cc ? hdr.csrc[0] : 0;
	// The whole datagram: libre read the header from the buffer's start.
	const size_t bytes = mb->pos + mbuf_get_left(mb);
	const auto result = mDecoder->receive(mbuf_buf(mb), mbuf_get_left(mb), hdr.seq, hdr.ts, hdr.m != 0, mDecoded);
	bool shown = false;
	if (result == VideoDecoder::Result::NeedKeyFrame) {
		// Set before asking, as the request may be held back; tick() then retries until a picture
		// comes.
		mRequestPending = true;
		askForKeyFrame();
	} else if (result == VideoDecoder::Result::Picture) {
		mRequestPending = false;
		shown = true;
	}
	{
		std::lock_guard<std::mutex> lock(mStatsMutex);
		++mStats.packetsReceived;
		mStats.bytesReceived += bytes;
		if (shown) {
			++mStats.picturesReceived;
			mStats.receivedWidth = mDecoded.width;
			mStats.receivedHeight = mDecoded.height;
		}
	}
	if (shown) mDecoded.source = mReceivedSource;
	// Called with mStatsMutex released, so the callback can read stats() without a deadlock.
	if (shown && mShow) mShow(mDecoded, mDecoder->coded());
}

void VideoStream::askForKeyFrame() {
	const uint64_t now = tmr_jiffies();
	// After a request at 1000 ms, one at 1200 is dropped and one at 1300 goes out; 0 means none
	// was sent yet.
	if (!mRtp.peerSsrc() || (mLastRequestMs && now - mLastRequestMs < RequestIntervalMs)) return;
	// A failed send leaves the time unset, so the next try need not wait.
	if (rtcp_send_pli(mRtp.get(), mRtp.peerSsrc()) != 0) return;
	mLastRequestMs = now;
	std::lock_guard<std::mutex> lock(mStatsMutex);
	++mStats.pictureLossRequestsSent;
}

void VideoStream::onRtcp(const struct sa *, struct rtcp_msg *msg, void *arg) {
	if (msg) static_cast<VideoStream *>(arg)->receiveFeedback(*msg);
}

void VideoStream::receiveFeedback(const struct rtcp_msg &msg) {
	if (msg.hdr.pt == RTCP_SR || msg.hdr.pt == RTCP_RR) return receiveReport(msg);
	// For payload-specific feedback the header's count field holds the message type. RTCP_FIR
	// below is the older, separate packet type.
	const bool pictureLoss = msg.hdr.pt == RTCP_PSFB && (msg.hdr.count == RTCP_PSFB_PLI || msg.hdr.count == PsfbFir);
	if (!pictureLoss && msg.hdr.pt != RTCP_FIR) return;
	// A set hook takes the request in place of our own encoder, which has no part in forwarded
	// pictures.
	if (mKeyFrameRequested)
		mKeyFrameRequested();
	else
		mSender.requestKeyFrame();
	std::lock_guard<std::mutex> lock(mStatsMutex);
	++mStats.pictureLossRequestsReceived;
}

void VideoStream::receiveReport(const struct rtcp_msg &msg) {
	const struct rtcp_rr *block = mRtp.reportOnUs(msg);
	if (!block) return;
	// The fraction is in 256ths: 64 means a quarter of the packets was lost.
	const double lost = block->fraction / 256.0;
	// Only what we send is steered: a report while we idle tells of nothing we sent.
	if (sends()) mSender.setBitrate(mRate.onReport(lost));
	std::lock_guard<std::mutex> lock(mStatsMutex);
	++mStats.peerReports;
	mStats.peerFractionLost = lost;
	// Jitter comes in clock ticks: 900 of them are 10 ms.
	mStats.peerJitterMs = block->jitter * 1000.0 / VideoClockRate;
	mStats.targetKbps = mRate.target();
}

} // namespace vantrope::media
