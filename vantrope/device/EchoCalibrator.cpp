#include "vantrope/device/EchoCalibrator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "vantrope/fw/Fw.h"
#include "vantrope/fw/FwFilter.h"
#include "vantrope/media/LinearResample.h"

namespace vantrope::internal {

// What the generator and the recorder share, in the ticker's thread: the capture's own count of
// samples, and where on it the reference began to be played.
struct CalibrationTimeline {
	int captureRate = 0;
	int64_t captured = 0;
	int64_t referenceAt = -1;
	// Set by the generator's first run, once both chains have opened their cards; read anywhere.
	std::atomic<bool> cardsOpen = false;
};

namespace {
std::vector<float> mono(const fw::Frame &frame) {
	const int channels = std::max(1, frame.channels);
	std::vector<float> out(frame.samples.size() / channels);
	for (size_t i = 0; i < out.size(); ++i) {
		float sum = 0;
		for (int c = 0; c < channels; ++c)
			sum += frame.samples[i * channels + c];
		out[i] = sum / channels / 32768.f;
	}
	return out;
}

// Plays silence until the microphone has been heard for a while, then the reference signal, in real
// time at the rate and channel count of the writer after it and no faster than the writer takes it.
// A sound server may take its time before it plays and records (PulseAudio does): a burst played
// while it opens would be dropped, or heard as if it had no delay at all.
class Generator : public FWFilter {
public:
	Generator(int rate, int channels, CalibrationTimeline &timeline) :
	    FWFilter(0), mRate(rate), mChannels(channels), mTimeline(timeline) {}
	void preprocess() override {
		mSignal = EchoCalibrator::referenceSignal(mRate);
		mStart = std::chrono::steady_clock::now();
		mProduced = 0;
		mSignalStart = -1;
	}
	void process() override {
		mTimeline.cardsOpen.store(true, std::memory_order_release);
		const auto elapsed =
		    std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - mStart).count();
		int64_t due = elapsed * mRate / 1000000 - mProduced;
		int free = 0;
		if (next() && fw_filter_call_method(next(), FW_AUDIO_PLAYBACK_GET_FREE_SAMPLES, &free) == 0)
			due = std::min<int64_t>(due, free / std::max(1, mChannels));
		if (due <= 0) return;
		if (mSignalStart < 0 && mTimeline.captureRate > 0 &&
		    mTimeline.captured >= int64_t(mTimeline.captureRate) * EchoCalibrator::kSettleMs / 1000) {
			mSignalStart = mProduced;
			mTimeline.referenceAt = mTimeline.captured;
		}
		fw::Frame frame;
		frame.rate = mRate;
		frame.channels = mChannels;
		frame.samples.resize(static_cast<size_t>(due * mChannels));
		for (int64_t i = 0; i < due; ++i) {
			const int64_t at = mProduced + i - mSignalStart;
			const float value = mSignalStart >= 0 && at < int64_t(mSignal.size()) ? mSignal[size_t(at)] : 0.f;
			for (int c = 0; c < mChannels; ++c)
				frame.samples[static_cast<size_t>(i * mChannels + c)] = static_cast<int16_t>(value * 32767);
		}
		mProduced += due;
		forward(frame);
	}

private:
	int mRate;
	int mChannels;
	CalibrationTimeline &mTimeline;
	std::vector<float> mSignal;
	std::chrono::steady_clock::time_point mStart;
	int64_t mProduced = 0;
	int64_t mSignalStart = -1; // where the reference began, among the samples produced
};

// Keeps what the capture card hears from the moment the reference began to be played, then reports once.
class CalibrationRecorder : public FWFilter {
public:
	CalibrationRecorder(EchoCalibrator::Done done, CalibrationTimeline &timeline) :
	    FWFilter(0), mDone(std::move(done)), mTimeline(timeline) {}
	void receive(fw::Frame &frame) override {
		if (mReported || frame.rate <= 0) return;
		mTimeline.captureRate = frame.rate;
		const auto samples = mono(frame);
		const int64_t before = mTimeline.captured;
		mTimeline.captured += static_cast<int64_t>(samples.size());
		if (mTimeline.referenceAt < 0) return;
		const size_t from =
		    static_cast<size_t>(std::clamp<int64_t>(mTimeline.referenceAt - before, 0, int64_t(samples.size())));
		mCaptured.insert(mCaptured.end(), samples.begin() + static_cast<std::ptrdiff_t>(from), samples.end());
		if (mCaptured.size() < static_cast<size_t>(frame.rate) * EchoCalibrator::kRecordMs / 1000) return;
		mReported = true;
		const int delay = EchoCalibrator::estimateDelay(EchoCalibrator::referenceSignal(EchoCalibrator::kAnalysisRate),
		                                                EchoCalibrator::kAnalysisRate, mCaptured, frame.rate);
		if (delay < 0)
			mDone(EcCalibratorStatus::DoneNoEcho, 0);
		else
			mDone(EcCalibratorStatus::Done, delay);
	}

private:
	EchoCalibrator::Done mDone;
	CalibrationTimeline &mTimeline;
	std::vector<float> mCaptured;
	bool mReported = false;
};
} // namespace

EchoCalibrator::EchoCalibrator(FWFactory *factory, const std::string &captureId, const std::string &playbackId,
                               Done done) :
    mFactory(factory),
    mCaptureId(captureId), mPlaybackId(playbackId), mDone(std::move(done)) {}

EchoCalibrator::~EchoCalibrator() {
	if (mTicker) {
		fw_ticker_detach(mTicker, mGenerator);
		fw_ticker_detach(mTicker, mReader);
		fw_ticker_destroy(mTicker);
	}
	fw_filter_unlink(mGenerator, 0, mWriter, 0);
	fw_filter_unlink(mReader, 0, mRecorder, 0);
	for (FWFilter *filter : {mGenerator, mWriter, mReader, mRecorder})
		fw_filter_destroy(filter);
}

bool EchoCalibrator::start() {
	auto *manager = fw_factory_get_snd_card_manager(mFactory);
	auto *captureCard = fw_snd_card_manager_get_card(manager, mCaptureId.c_str());
	auto *playbackCard = fw_snd_card_manager_get_card(manager, mPlaybackId.c_str());
	mReader = fw_snd_card_create_reader(captureCard);
	mWriter = fw_snd_card_create_writer(playbackCard);
	if (!mReader || !mWriter) return false;
	int rate = 0;
	int channels = 0;
	fw_filter_call_method(mWriter, FW_FILTER_GET_SAMPLE_RATE, &rate);
	fw_filter_call_method(mWriter, FW_FILTER_GET_NCHANNELS, &channels);
	mTimeline = std::make_unique<CalibrationTimeline>();
	mGenerator = new Generator(rate, channels, *mTimeline);
	mRecorder = new CalibrationRecorder(mDone, *mTimeline);
	fw_filter_link(mGenerator, 0, mWriter, 0);
	fw_filter_link(mReader, 0, mRecorder, 0);
	mTicker = fw_ticker_new();
	fw_ticker_attach(mTicker, mReader);
	fw_ticker_attach(mTicker, mGenerator);
	return true;
}

bool EchoCalibrator::cardsOpen() const {
	return mTimeline && mTimeline->cardsOpen.load(std::memory_order_acquire);
}

// Silence, then white noise from a fixed seed, made at the analysis rate and brought to `rate`: the
// same burst at every rate, with nothing above what the analysis hears. Noise made at the card's own
// rate would be other noise once brought down to the analysis rate, and would not be found.
std::vector<float> EchoCalibrator::referenceSignal(int rate) {
	std::vector<float> signal(static_cast<size_t>(kAnalysisRate) * (kBurstStartMs + kBurstMs) / 1000, 0.f);
	uint32_t state = 0x12345678u;
	const size_t start = static_cast<size_t>(kAnalysisRate) * kBurstStartMs / 1000;
	for (size_t i = start; i < signal.size(); ++i) {
		state = state * 1664525u + 1013904223u;
		signal[i] = (static_cast<float>(state >> 8) / static_cast<float>(1u << 24) - 0.5f) * 0.6f;
	}
	return media::resampleLinear(signal, kAnalysisRate, rate);
}

int EchoCalibrator::estimateDelay(const std::vector<float> &reference, int referenceRate,
                                  const std::vector<float> &captured, int capturedRate) {
	const auto ref = media::resampleLinear(reference, referenceRate, kAnalysisRate);
	const auto cap = media::resampleLinear(captured, capturedRate, kAnalysisRate);
	if (ref.empty() || cap.size() <= ref.size()) return -1;
	double refEnergy = 0;
	for (float value : ref)
		refEnergy += value * value;
	if (refEnergy <= 0) return -1;
	double best = 0;
	size_t bestLag = 0;
	for (size_t lag = 0; lag + ref.size() <= cap.size(); ++lag) {
		double product = 0;
		double energy = 0;
		for (size_t i = 0; i < ref.size(); ++i) {
			product += ref[i] * cap[lag + i];
			energy += cap[lag + i] * cap[lag + i];
		}
		if (energy <= 0) continue;
		const double correlation = std::abs(product) / std::sqrt(refEnergy * energy);
		if (correlation > best) {
			best = correlation;
			bestLag = lag;
		}
	}
	// Below this, what was heard is not the burst.
	if (best < 0.4) return -1;
	return static_cast<int>(bestLag * 1000 / kAnalysisRate);
}

} // namespace vantrope::internal
