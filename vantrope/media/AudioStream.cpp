#include "vantrope/media/AudioStream.h"

#include <algorithm>
#include <cmath>
#include <re.h>
#include <rem.h>
#include <sys/time.h>

#include "vantrope/internal/Log.h"
#include "vantrope/media/Dtmf.h"

namespace vantrope::media {

namespace {
constexpr int FrameMs = 20;

size_t headerSize(const struct rtp_header &hdr) {
	return RTP_HEADER_SIZE + 4u * hdr.cc + (hdr.ext ? 4u + 4u * hdr.x.len : 0u);
}
} // namespace

AudioStream::AudioStream() = default;

AudioStream::~AudioStream() {
	stop();
}

int AudioStream::open(const struct sa &localIp) {
	return mRtp.open(localIp, &AudioStream::onRtp, &AudioStream::onRtcp, this);
}

int AudioStream::start(Settings settings) {
	if (!mRtp) return EINVAL;
	auto encoder = createAudioEncoder(settings.codec);
	auto decoder = createAudioDecoder(settings.codec);
	if (!encoder || !decoder) return ENOTSUP;
	if (const int error = mRtp.protect(settings.protection)) return error;
	const bool codecChanged = mCodec.name != settings.codec.name || mCodec.clockRate != settings.codec.clockRate;
	mCodec = settings.codec;
	mRemote = settings.remote;
	mSend = settings.send;
	mReceive = settings.receive;
	mEncoder = std::move(encoder);
	mDecoder = std::move(decoder);
	mEventSendPt = settings.telephoneEventSendPt;
	mEventReceivePt = settings.telephoneEventReceivePt;
	mRtp.dropOneIn(settings.dropOneIn);
	{
		std::lock_guard<std::mutex> lock(mStatsMutex);
		mStats.addressFamily = sa_af(&mRemote);
		if (!mStats.startedAtMs) mStats.startedAtMs = tmr_jiffies();
	}
	// Started again without devices (a re-INVITE), the stream keeps those it plays on.
	if (settings.capture || !mCapture) mCapture = settings.capture ? std::move(settings.capture) : createNullCapture();
	if (settings.playback || !mPlayback)
		mPlayback = settings.playback ? std::move(settings.playback) : createNullPlayback();
	mPlaysOnArrival = mPlayback->waiting(mCodec.clockRate).has_value();
	const size_t frame = mCodec.frameSamples();
	mCaptured.assign(frame, 0);
	mPlayed.assign(frame, 0);
	mDecoded.assign(frame * 6, 0); // room for an Opus packet of up to 120 ms
	if (codecChanged || !mJitter) {
		// Between one and ten frames queued: up to 200 ms of jitter absorbed.
		aubuf_alloc(mJitter.out(), frame * 2, frame * 2 * 10);
	}
	mRtp.startRtcp(mRemote, settings.protection.rtcpMux, static_cast<uint32_t>(mCodec.clockRate));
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
	mRtp.close();
	mJitter.reset();
}

void AudioStream::replaceAudio(std::unique_ptr<AudioCapture> capture, std::unique_ptr<AudioPlayback> playback) {
	replaceCapture(std::move(capture));
	replacePlayback(std::move(playback));
}

void AudioStream::replaceCapture(std::unique_ptr<AudioCapture> capture) {
	mCapture = capture ? std::move(capture) : createNullCapture();
}

void AudioStream::replacePlayback(std::unique_ptr<AudioPlayback> playback) {
	mPlayback = playback ? std::move(playback) : createNullPlayback();
	mPlaysOnArrival = mPlayback->waiting(mCodec.clockRate).has_value();
}

bool AudioStream::startRecording(const std::string &path, const VideoTrackFormat &video) {
	if (mRecording) return true;
	const int rate = mCodec.clockRate > 0 ? mCodec.clockRate : 8000;
	if (!mRecorder.open(path, rate, video)) {
		internal::logWarning("Call recording: cannot write " + path);
		return false;
	}
	mRecording = true;
	mRecordedAtMs = tmr_jiffies();
	mKeyFrameAskedAtMs = 0;
	return true;
}

// On the sound's time line: what was written, and the part of a frame since.
bool AudioStream::recordPicture(const VideoPicture &picture, const CodedPicture &coded) {
	if (!mRecording) return false;
	const uint64_t since = std::min<uint64_t>(tmr_jiffies() - mRecordedAtMs, FrameMs);
	mRecorder.writePicture(picture, mRecorder.durationMs() + static_cast<int64_t>(since), coded);
	const uint64_t now = tmr_jiffies();
	if (!mRecorder.wantsKeyFrame() || (mKeyFrameAskedAtMs && now - mKeyFrameAskedAtMs < 1000)) return false;
	mKeyFrameAskedAtMs = now;
	return true;
}

void AudioStream::stopRecording() {
	mRecording = false;
	mRecorder.close();
}

AudioStreamStats AudioStream::stats() const {
	std::lock_guard<std::mutex> lock(mStatsMutex);
	AudioStreamStats stats = mStats;
	stats.packetsRefused += mRtp.security().refused();
	stats.atMs = tmr_jiffies();
	return stats;
}

bool AudioStream::send(struct mbuf *mb, size_t size, bool marker, int payloadType, uint32_t timestamp) {
	const int error = rtp_send(mRtp.get(), &mRemote, false, marker, static_cast<uint8_t>(payloadType), timestamp, mb);
	if (error) return false;
	std::lock_guard<std::mutex> lock(mStatsMutex);
	++mStats.packetsSent;
	mStats.bytesSent += RTP_HEADER_SIZE + size;
	return true;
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

// Sound that stayed in the buffer through a whole second was never needed to ride out the jitter:
// it is only delay, left by a burst or by a stall of ours, and the buffer would keep it for the
// rest of the call. It goes, down to a margin of half a frame and twice the jitter seen.
void AudioStream::trimJitter(size_t frame) {
	constexpr int kWindowTicks = 50;
	const size_t buffered = aubuf_cur_size(mJitter.get()) / sizeof(int16_t);
	mLeastBuffered = std::min(mLeastBuffered, buffered);
	if (++mWindowTicks < kWindowTicks) return;
	const size_t keep = frame / 2 + static_cast<size_t>(2 * mJitterEstimate);
	if (mLeastBuffered >= keep + frame / 4) {
		std::vector<int16_t> dropped(mLeastBuffered - keep);
		aubuf_read_samp(mJitter.get(), dropped.data(), dropped.size());
	}
	mWindowTicks = 0;
	mLeastBuffered = SIZE_MAX;
}

// A stream that feeds a mix sends the others' sound; a peer that sends and plays on one clock, as
// ours does, plays it at its next tick. Both ends start their clocks on the call's answer, so by
// chance the mix would reach the peer just after it ticked and wait a whole frame there, on top
// of the frame the mix waited for this tick. The stream moves its ticks to reach the peer well
// before its tick, after what it heard from the peer over a window: later when the sound would
// wait longer, earlier only as far as that leaves it before the peer's tick.
void AudioStream::followPeerClock() {
	constexpr int kWindowPackets = 50;
	constexpr int kLeadMs = 16;
	if (!mPlaysOnArrival || mArrivalCount < kWindowPackets) return;
	const int arrival =
	    static_cast<int>(std::max_element(mArrivalPhases.begin(), mArrivalPhases.end()) - mArrivalPhases.begin());
	mArrivalPhases.fill(0);
	mArrivalCount = 0;
	// How long our frame waits at the peer now: the peer's packets leave when it ticks and come a
	// little later, the more so on a busy machine, and the milliseconds are whole.
	const int ours = static_cast<int>(mNextTick % FrameMs);
	const int waits = (arrival - ours - 2 + 2 * FrameMs) % FrameMs;
	// Earlier only from where the frame surely comes before the peer's tick: moved across it, two
	// frames would come in one of its periods and the second would wait there for the rest of the
	// call. Later is safe: at worst one frame comes too late and is not played.
	constexpr int kSure = 6;
	const int shift = waits >= kSure ? waits - kLeadMs : waits + FrameMs - kLeadMs;
	if (std::abs(shift) >= 2) mNextTick += shift;
}

void AudioStream::tick() {
	const size_t frame = mCodec.frameSamples();
	followPeerClock();
	float captureLevel = -120.f;
	if (mSend) {
		mCapture->read(mCaptured.data(), frame, mCodec.clockRate);
		if (mMicMuted) std::fill(mCaptured.begin(), mCaptured.end(), 0);
		captureLevel = frameLevel(mCaptured.data(), frame);
		// The card is read all the same, so that nothing waits in it once the keys of an encrypted call come.
		internal::ReHandle<struct mbuf> packet(mRtp.security().letsMediaOut() ? mbuf_alloc(RTP_HEADER_SIZE + 1500)
		                                                                      : nullptr);
		if (struct mbuf *mb = packet.get()) {
			mb->pos = mb->end = RTP_HEADER_SIZE;
			// A DTMF event under way goes out in place of the audio.
			if (const auto event = mEventSender.next(mTimestamp, static_cast<uint32_t>(frame), mCodec.clockRate)) {
				mbuf_write_mem(mb, event->payload.data(), event->payload.size());
				mb->pos = RTP_HEADER_SIZE;
				send(mb, event->payload.size(), event->marker, mEventSendPt, event->timestamp);
			} else {
				const int bytes = mEncoder->encode(mCaptured.data(), frame, mbuf_buf(mb), 1500);
				if (bytes > 0) {
					mb->end += static_cast<size_t>(bytes);
					send(mb, static_cast<size_t>(bytes), mFirstPacket, mCodec.payloadType, mTimestamp);
					mFirstPacket = false;
				}
			}
		}
	} else {
		std::fill(mCaptured.begin(), mCaptured.end(), 0);
	}
	mTimestamp += static_cast<uint32_t>(frame);

	if (mJitter) {
		aubuf_read_samp(mJitter.get(), mPlayed.data(), frame);
		if (mTrimming) trimJitter(frame);
	}
	if (mSpeakerMuted || !mReceive) std::fill(mPlayed.begin(), mPlayed.end(), 0);
	// A playback that takes the sound as it comes had it already.
	if (!mPlaysOnArrival) mPlayback->write(mPlayed.data(), frame, mCodec.clockRate);
	const float playbackLevel = frameLevel(mPlayed.data(), frame);

	if (mRecording) {
		std::vector<int16_t> mixed(frame);
		for (size_t i = 0; i < frame; ++i)
			mixed[i] = static_cast<int16_t>(std::clamp(mCaptured[i] + mPlayed[i], -32768, 32767));
		mRecorder.write(mixed.data(), frame);
		mRecordedAtMs = tmr_jiffies();
	}

	size_t buffered = mJitter ? aubuf_cur_size(mJitter.get()) / sizeof(int16_t) : 0;
	if (mPlaysOnArrival) buffered = mPlayback->waiting(mCodec.clockRate).value_or(0);
	std::lock_guard<std::mutex> lock(mStatsMutex);
	mStats.captureLevel = captureLevel;
	mStats.playbackLevel = playbackLevel;
	mStats.playbackPeak = std::max(mStats.playbackPeak, playbackLevel);
	mStats.jitterBufferMs = static_cast<double>(buffered) * 1000.0 / mCodec.clockRate;
	// The keys of DTLS or ZRTP come during the call.
	const char *suite = mRtp.security().suiteName();
	if (mStats.srtpSuite != suite) mStats.srtpSuite = suite;
}

void AudioStream::onRtp(const struct sa *, const struct rtp_header *hdr, struct mbuf *mb, void *arg) {
	static_cast<AudioStream *>(arg)->receive(*hdr, mb);
}

// The stream's own buffer paces its level and its recording in any case.
void AudioStream::arrived(size_t samples) {
	aubuf_write_samp(mJitter.get(), mDecoded.data(), samples);
	if (!mPlaysOnArrival) return;
	if (mSpeakerMuted) std::fill(mDecoded.begin(), mDecoded.begin() + static_cast<std::ptrdiff_t>(samples), 0);
	mPlayback->write(mDecoded.data(), samples, mCodec.clockRate);
}

bool AudioStream::isTelephoneEvent(int payloadType) const {
	return mEventReceivePt >= 0 && (payloadType == mEventReceivePt || payloadType == mEventSendPt);
}

void AudioStream::receive(const struct rtp_header &hdr, struct mbuf *mb) {
	const bool event = isTelephoneEvent(hdr.pt);
	if (!mRunning || !mReceive || (!event && hdr.pt != mCodec.payloadType)) {
		std::lock_guard<std::mutex> lock(mStatsMutex);
		++mStats.packetsRefused;
		return;
	}
	mRtp.hearPeer(hdr.ssrc);
	const size_t size = mbuf_get_left(mb);
	// An event's repeats and late packets share its timestamp: told once, in whatever order they come.
	if (event)
		if (const char digit = mEventReceiver.receive(hdr.ts, mbuf_buf(mb), size))
			if (mDtmfReceived) mDtmfReceived(digit);
	if (!event && mPlaysOnArrival) {
		++mArrivalPhases[tmr_jiffies() % FrameMs];
		++mArrivalCount;
	}
	uint64_t lost = 0;
	if (mHaveSequence) {
		const uint16_t gap = static_cast<uint16_t>(hdr.seq - mLastSequence);
		if (gap == 0 || gap >= 0x8000) return; // duplicate or late
		if (gap > 1 && gap < 1000) lost = gap - 1u;
	}
	mHaveSequence = true;
	mLastSequence = hdr.seq;
	int samples = 0;
	if (!event) {
		samples = mDecoder->decode(mbuf_buf(mb), size, mDecoded.data(), mDecoded.size());
		// Interarrival jitter of RFC 3550, in timestamp units; events hold their timestamp and do not count.
		const uint32_t arrival = static_cast<uint32_t>(tmr_jiffies() * static_cast<uint64_t>(mCodec.clockRate) / 1000);
		const uint32_t transit = arrival - hdr.ts;
		if (mLastTransit != 0) {
			const double difference = std::abs(static_cast<int32_t>(transit - mLastTransit));
			mJitterEstimate += (difference - mJitterEstimate) / 16.0;
		}
		mLastTransit = transit;
		for (uint64_t i = 0; i < std::min<uint64_t>(lost, 5); ++i) {
			const int concealed = mDecoder->conceal(mDecoded.data(), mCodec.frameSamples());
			if (concealed > 0) arrived(static_cast<size_t>(concealed));
		}
		if (samples >= 0) arrived(static_cast<size_t>(samples));
	}
	std::lock_guard<std::mutex> lock(mStatsMutex);
	mStats.packetsLost += lost;
	if (samples < 0) {
		++mStats.packetsRefused;
		return;
	}
	++mStats.packetsReceived;
	mStats.bytesReceived += headerSize(hdr) + size;
	mStats.jitterMs = mJitterEstimate * 1000.0 / mCodec.clockRate;
}

void AudioStream::onRtcp(const struct sa *, struct rtcp_msg *msg, void *arg) {
	// The peer's report on what we send.
	if (msg) static_cast<AudioStream *>(arg)->receiveReport(*msg);
}

void AudioStream::receiveReport(const struct rtcp_msg &msg) {
	const struct rtcp_rr *found = mRtp.reportOnUs(msg);
	if (!found) return;
	const struct rtcp_rr &block = *found;
	{
		std::lock_guard<std::mutex> lock(mStatsMutex);
		++mStats.peerReports;
		mStats.peerFractionLost = block.fraction / 256.0;
		mStats.peerJitterMs = block.jitter * 1000.0 / std::max(1, mCodec.clockRate);
		// RFC 3550 §6.4.1: now, less when our report left (LSR), less how long the peer held it (DLSR),
		// all in the middle 32 bits of the wall clock's NTP time that our sender reports carry.
		if (block.lsr) {
			struct timeval now;
			gettimeofday(&now, nullptr);
			const uint32_t seconds = static_cast<uint32_t>(now.tv_sec) + 2208988800u;
			const uint32_t fraction = static_cast<uint32_t>((static_cast<uint64_t>(now.tv_usec) << 32) / 1000000);
			const uint32_t arrival = (seconds << 16) | (fraction >> 16);
			const uint32_t roundTrip = arrival - block.lsr - block.dlsr;
			if (roundTrip < 0x80000000u) mStats.roundTripUs = static_cast<uint32_t>(roundTrip * 1000000ull >> 16);
		}
	}
}

bool AudioStream::sendDtmf(char digit) {
	if (mEventSendPt < 0 || !isDtmfCharacter(digit)) return false;
	mEventSender.queue(digit);
	return true;
}

} // namespace vantrope::media
