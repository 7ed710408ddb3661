#include "vantrope/media/AudioStream.h"

#include <algorithm>
#include <cmath>
#include <re.h>
#include <rem.h>

#include "vantrope/internal/Log.h"

namespace vantrope::media {

namespace {
constexpr int FrameMs = 20;
// RTP ports are taken from the dynamic range.
constexpr uint16_t MinPort = 16384;
constexpr uint16_t MaxPort = 32766;
} // namespace

AudioStream::AudioStream() = default;

AudioStream::~AudioStream() {
	stop();
}

int AudioStream::open(const struct sa &localIp) {
	const int error = rtp_listen(mRtp.out(), IPPROTO_UDP, &localIp, MinPort, MaxPort, true, &AudioStream::onRtp,
	                             &AudioStream::onRtcp, this);
	// Hooked from the first datagram: a key exchange may begin before the stream starts.
	return error ? error : mSecurity.attach(mRtp.get());
}

uint16_t AudioStream::localPort() const {
	return mRtp ? sa_port(rtp_local(mRtp.get())) : 0;
}

struct udp_sock *AudioStream::rtpSocket() const {
	return mRtp ? static_cast<struct udp_sock *>(rtp_sock(mRtp.get())) : nullptr;
}

uint32_t AudioStream::ssrc() const {
	return mRtp ? rtp_sess_ssrc(mRtp.get()) : 0;
}

int AudioStream::start(Settings settings) {
	if (!mRtp) return EINVAL;
	auto encoder = createAudioEncoder(settings.codec);
	auto decoder = createAudioDecoder(settings.codec);
	if (!encoder || !decoder) return ENOTSUP;
	if (!settings.txKey.empty() || !settings.rxKey.empty()) {
		if (const int error = mSecurity.protect(settings.suite, settings.txKey, settings.rxKey)) return error;
	}
	const bool codecChanged = mCodec.name != settings.codec.name || mCodec.clockRate != settings.codec.clockRate;
	mCodec = settings.codec;
	mRemote = settings.remote;
	mSend = settings.send;
	mReceive = settings.receive;
	mEncoder = std::move(encoder);
	mDecoder = std::move(decoder);
	// Started again without devices (a re-INVITE), the stream keeps those it plays on.
	if (settings.capture || !mCapture) mCapture = settings.capture ? std::move(settings.capture) : createNullCapture();
	if (settings.playback || !mPlayback)
		mPlayback = settings.playback ? std::move(settings.playback) : createNullPlayback();
	const size_t frame = mCodec.frameSamples();
	mCaptured.assign(frame, 0);
	mPlayed.assign(frame, 0);
	mDecoded.assign(frame * 6, 0); // room for an Opus packet of up to 120 ms
	if (codecChanged || !mJitter) {
		// Between one and ten frames queued: up to 200 ms of jitter absorbed.
		aubuf_alloc(mJitter.out(), frame * 2, frame * 2 * 10);
	}
	rtcp_set_srate(mRtp.get(), static_cast<uint32_t>(mCodec.clockRate), static_cast<uint32_t>(mCodec.clockRate));
	struct sa rtcpPeer = mRemote;
	rtcp_enable_mux(mRtp.get(), settings.rtcpMux);
	if (!settings.rtcpMux) sa_set_port(&rtcpPeer, static_cast<uint16_t>(sa_port(&mRemote) + 1));
	rtcp_start(mRtp.get(), "vantrope", &rtcpPeer);
	if (!mRunning) {
		mRunning = true;
		mNextTick = tmr_jiffies();
		scheduleTick();
	}
	return 0;
}

void AudioStream::stop() {
	mTimer.cancel();
	mRunning = false;
	stopRecording();
	mSecurity.detach();
	mRtp.reset();
	mJitter.reset();
}

bool AudioStream::startRecording(const std::string &path) {
	if (mRecording) return true;
	const int rate = mCodec.clockRate > 0 ? mCodec.clockRate : 8000;
	if (!mRecorder.open(path, rate)) {
		internal::logWarning("Call recording: cannot write " + path);
		return false;
	}
	mRecording = true;
	return true;
}

void AudioStream::stopRecording() {
	mRecording = false;
	mRecorder.close();
}

AudioStreamStats AudioStream::stats() const {
	std::lock_guard<std::mutex> lock(mStatsMutex);
	AudioStreamStats stats = mStats;
	stats.packetsRefused += mSecurity.refused();
	return stats;
}

void AudioStream::scheduleTick() {
	// Ticks are placed on a fixed grid so that timer lateness does not add up.
	mNextTick += FrameMs;
	const uint64_t now = tmr_jiffies();
	if (mNextTick + 5 * FrameMs < now) mNextTick = now; // after a stall, start again from now
	mTimer.start(mNextTick > now ? mNextTick - now : 0, [this] {
		tick();
		if (mRunning) scheduleTick();
	});
}

void AudioStream::tick() {
	const size_t frame = mCodec.frameSamples();
	float captureLevel = -120.f;
	if (mSend) {
		mCapture->read(mCaptured.data(), frame, mCodec.clockRate);
		if (mMicMuted) std::fill(mCaptured.begin(), mCaptured.end(), 0);
		captureLevel = frameLevel(mCaptured.data(), frame);
		// The card is read all the same, so that nothing waits in it once the keys of an encrypted call come.
		internal::ReHandle<struct mbuf> packet(mSecurity.letsMediaOut() ? mbuf_alloc(RTP_HEADER_SIZE + 1500) : nullptr);
		if (struct mbuf *mb = packet.get()) {
			mb->pos = mb->end = RTP_HEADER_SIZE;
			const int bytes = mEncoder->encode(mCaptured.data(), frame, mbuf_buf(mb), 1500);
			if (bytes > 0) {
				mb->end += static_cast<size_t>(bytes);
				const int error = rtp_send(mRtp.get(), &mRemote, false, mFirstPacket,
				                           static_cast<uint8_t>(mCodec.payloadType), mTimestamp, mb);
				mFirstPacket = false;
				if (!error) {
					std::lock_guard<std::mutex> lock(mStatsMutex);
					++mStats.packetsSent;
					mStats.bytesSent += static_cast<uint64_t>(bytes);
				}
			}
		}
	} else {
		std::fill(mCaptured.begin(), mCaptured.end(), 0);
	}
	mTimestamp += static_cast<uint32_t>(frame);

	if (mJitter) aubuf_read_samp(mJitter.get(), mPlayed.data(), frame);
	if (mSpeakerMuted || !mReceive) std::fill(mPlayed.begin(), mPlayed.end(), 0);
	mPlayback->write(mPlayed.data(), frame, mCodec.clockRate);
	const float playbackLevel = frameLevel(mPlayed.data(), frame);

	if (mRecording) {
		std::vector<int16_t> mixed(frame);
		for (size_t i = 0; i < frame; ++i)
			mixed[i] = static_cast<int16_t>(std::clamp(mCaptured[i] + mPlayed[i], -32768, 32767));
		mRecorder.write(mixed.data(), frame);
	}

	struct rtcp_stats rtcp = {};
	const bool haveRtcp = rtcp_stats(mRtp.get(), 0, &rtcp) == 0;
	std::lock_guard<std::mutex> lock(mStatsMutex);
	mStats.captureLevel = captureLevel;
	mStats.playbackLevel = playbackLevel;
	mStats.playbackPeak = std::max(mStats.playbackPeak, playbackLevel);
	if (haveRtcp) {
		mStats.peerReportedLost = rtcp.tx.lost;
		mStats.roundTripUs = rtcp.rtt;
	}
}

void AudioStream::onRtp(const struct sa *, const struct rtp_header *hdr, struct mbuf *mb, void *arg) {
	static_cast<AudioStream *>(arg)->receive(*hdr, mb);
}

void AudioStream::receive(const struct rtp_header &hdr, struct mbuf *mb) {
	if (!mRunning || !mReceive || hdr.pt != mCodec.payloadType) {
		std::lock_guard<std::mutex> lock(mStatsMutex);
		++mStats.packetsRefused;
		return;
	}
	const size_t size = mbuf_get_left(mb);
	const int samples = mDecoder->decode(mbuf_buf(mb), size, mDecoded.data(), mDecoded.size());
	uint64_t lost = 0;
	if (mHaveSequence) {
		const uint16_t gap = static_cast<uint16_t>(hdr.seq - mLastSequence);
		if (gap > 1 && gap < 1000) lost = gap - 1u;
		if (gap == 0 || gap >= 0x8000) return; // duplicate or late
	}
	mHaveSequence = true;
	mLastSequence = hdr.seq;
	// Interarrival jitter of RFC 3550, in timestamp units.
	const uint32_t arrival = static_cast<uint32_t>(tmr_jiffies() * static_cast<uint64_t>(mCodec.clockRate) / 1000);
	const uint32_t transit = arrival - hdr.ts;
	if (mLastTransit != 0) {
		const double difference = std::abs(static_cast<int32_t>(transit - mLastTransit));
		mJitterEstimate += (difference - mJitterEstimate) / 16.0;
	}
	mLastTransit = transit;
	for (uint64_t i = 0; i < std::min<uint64_t>(lost, 5); ++i) {
		const int concealed = mDecoder->conceal(mDecoded.data(), mCodec.frameSamples());
		if (concealed > 0) aubuf_write_samp(mJitter.get(), mDecoded.data(), static_cast<size_t>(concealed));
	}
	std::lock_guard<std::mutex> lock(mStatsMutex);
	if (samples < 0) {
		++mStats.packetsRefused;
		return;
	}
	aubuf_write_samp(mJitter.get(), mDecoded.data(), static_cast<size_t>(samples));
	++mStats.packetsReceived;
	mStats.bytesReceived += size;
	mStats.packetsLost += lost;
	mStats.jitterMs = mJitterEstimate * 1000.0 / mCodec.clockRate;
}

void AudioStream::onRtcp(const struct sa *, struct rtcp_msg *, void *) {
	// libre keeps the reports; tick() reads them through rtcp_stats.
}

} // namespace vantrope::media
