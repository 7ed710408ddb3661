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

// Plays the reference signal in real time at the rate and channel count of the writer after it.
class Generator : public FWFilter {
public:
	Generator(int rate, int channels) : FWFilter(0), mRate(rate), mChannels(channels) {}
	void preprocess() override {
		mSignal = EchoCalibrator::referenceSignal(mRate);
		mStart = std::chrono::steady_clock::now();
		mProduced = 0;
	}
	void process() override {
		const auto elapsed =
		    std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - mStart).count();
		const int64_t due = elapsed * mRate / 1000000 - mProduced;
		if (due <= 0) return;
		fw::Frame frame;
		frame.rate = mRate;
		frame.channels = mChannels;
		frame.samples.resize(static_cast<size_t>(due * mChannels));
		for (int64_t i = 0; i < due; ++i) {
			const size_t at = static_cast<size_t>(mProduced + i);
			const float value = at < mSignal.size() ? mSignal[at] : 0.f;
			for (int c = 0; c < mChannels; ++c)
				frame.samples[static_cast<size_t>(i * mChannels + c)] = static_cast<int16_t>(value * 32767);
		}
		mProduced += due;
		forward(frame);
	}

private:
	int mRate;
	int mChannels;
	std::vector<float> mSignal;
	std::chrono::steady_clock::time_point mStart;
	int64_t mProduced = 0;
};

// Keeps what the capture card hears, then reports once.
class Recorder : public FWFilter {
public:
	explicit Recorder(EchoCalibrator::Done done) : FWFilter(0), mDone(std::move(done)) {}
	void receive(fw::Frame &frame) override {
		if (mReported || frame.rate <= 0) return;
		mRate = frame.rate;
		const auto samples = mono(frame);
		mCaptured.insert(mCaptured.end(), samples.begin(), samples.end());
		if (mCaptured.size() < static_cast<size_t>(mRate) * EchoCalibrator::kRecordMs / 1000) return;
		mReported = true;
		const int delay = EchoCalibrator::estimateDelay(EchoCalibrator::referenceSignal(EchoCalibrator::kAnalysisRate),
		                                                EchoCalibrator::kAnalysisRate, mCaptured, mRate);
		if (delay < 0)
			mDone(EcCalibratorStatus::DoneNoEcho, 0);
		else
			mDone(EcCalibratorStatus::Done, delay);
	}

private:
	EchoCalibrator::Done mDone;
	std::vector<float> mCaptured;
	int mRate = 0;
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
	mGenerator = new Generator(rate, channels);
	mRecorder = new Recorder(mDone);
	fw_filter_link(mGenerator, 0, mWriter, 0);
	fw_filter_link(mReader, 0, mRecorder, 0);
	mTicker = fw_ticker_new();
	fw_ticker_attach(mTicker, mReader);
	fw_ticker_attach(mTicker, mGenerator);
	return true;
}

// Silence, then white noise from a fixed seed: the same burst at every rate.
std::vector<float> EchoCalibrator::referenceSignal(int rate) {
	std::vector<float> signal(static_cast<size_t>(rate) * (kBurstStartMs + kBurstMs) / 1000, 0.f);
	uint32_t state = 0x12345678u;
	const size_t start = static_cast<size_t>(rate) * kBurstStartMs / 1000;
	for (size_t i = start; i < signal.size(); ++i) {
		state = state * 1664525u + 1013904223u;
		signal[i] = (static_cast<float>(state >> 8) / static_cast<float>(1u << 24) - 0.5f) * 0.6f;
	}
	return signal;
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
