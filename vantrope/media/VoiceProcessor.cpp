/*
 * Cleans microphone frames in place with Speex, using what the speaker was given as the echo
 * reference. played() writes speaker samples into a ring; process() takes from it the stretch
 * lying the set delay back, runs the canceller on it if wanted, then the preprocessor. The Speex
 * states fit one frame size and rate, so process() rebuilds them when either changes. One mutex
 * covers the ring and the states, so the speaker and microphone sides may call from different
 * threads.
 */
#include "vantrope/media/VoiceProcessor.h"

#include <algorithm>
#include <speex/speex_echo.h>
#include <speex/speex_preprocess.h>

namespace vantrope::media {

namespace {
// Room for the longest delay and a frame of up to 100 ms after it.
size_t historySize(int rate) {
	// At 8000 Hz this is 8000 * 1100 / 1000 = 8800 samples.
	return static_cast<size_t>(rate) * (VoiceProcessor::kMostDelayMs + 100) / 1000;
}
} // namespace

void VoiceProcessor::EchoDeleter::operator()(SpeexEchoState_ *state) const {
	speex_echo_state_destroy(state);
}

void VoiceProcessor::PreprocessDeleter::operator()(SpeexPreprocessState_ *state) const {
	speex_preprocess_state_destroy(state);
}

VoiceProcessor::VoiceProcessor(std::shared_ptr<const VoiceSwitches> switches) : mSwitches(std::move(switches)) {}

VoiceProcessor::~VoiceProcessor() = default;

void VoiceProcessor::setEchoPath(bool audible) {
	std::lock_guard<std::mutex> lock(mMutex);
	mAudible = audible;
}

void VoiceProcessor::played(const int16_t *samples, size_t count, int rate) {
	std::lock_guard<std::mutex> lock(mMutex);
	if (rate <= 0) return;
	// Samples of another rate cannot be lined up with new ones, so the ring starts again as
	// silence.
	if (rate != mHistoryRate) {
		mHistoryRate = rate;
		mHistory.assign(historySize(rate), 0);
		mHistoryEnd = 0;
	}
	for (size_t i = 0; i < count; ++i) {
		mHistory[mHistoryEnd] = samples[i];
		mHistoryEnd = (mHistoryEnd + 1) % mHistory.size();
	}
	mPlayedSinceFrame = true;
}

void VoiceProcessor::process(int16_t *samples, size_t count, int rate) {
	std::lock_guard<std::mutex> lock(mMutex);
	// A frame the speaker was given nothing for, it played silence.
	if (!mPlayedSinceFrame && mHistoryRate == rate && !mHistory.empty()) {
		for (size_t i = 0; i < count; ++i) {
			mHistory[mHistoryEnd] = 0;
			mHistoryEnd = (mHistoryEnd + 1) % mHistory.size();
		}
	}
	mPlayedSinceFrame = false;
	const bool cancel = mAudible && mSwitches->echoCancellation.load();
	const bool denoise = mSwitches->noiseSuppression.load();
	if (!cancel && !denoise) {
		// Clearing the flag makes the canceller reset when it is next switched on.
		mCancelling = mDenoising = false;
		return;
	}
	if (count == 0 || rate <= 0) return;
	const bool fresh = count != mFrame || rate != mRate;
	if (fresh) setUp(count, rate);
	if (!mEcho || !mPreprocess) return;
	// A calibrated 200 ms gives 160; 30 ms would give -10 and is held at 0.
	const int delayMs = std::clamp(mSwitches->echoDelayMs.load() - kDelayMarginMs, 0, kMostDelayMs);
	// A canceller switched on, or told of another delay, starts again: what it had learnt is of another echo.
	if (cancel && (!mCancelling || delayMs != mDelayMs)) speex_echo_state_reset(mEcho.get());
	mDelayMs = delayMs;
	if (fresh || cancel != mCancelling || denoise != mDenoising) {
		// The preprocessor always runs with its noise estimate; its floor says how far noise is cut.
		int suppress = denoise ? kNoiseSuppressDb : 0;
		speex_preprocess_ctl(mPreprocess.get(), SPEEX_PREPROCESS_SET_NOISE_SUPPRESS, &suppress);
		speex_preprocess_ctl(mPreprocess.get(), SPEEX_PREPROCESS_SET_ECHO_STATE, cancel ? mEcho.get() : nullptr);
	}
	mCancelling = cancel;
	mDenoising = denoise;
	if (cancel) {
		// The delay in samples: 160 ms at 16000 Hz is 2560.
		reference(count, static_cast<size_t>(rate) * static_cast<size_t>(delayMs) / 1000);
		speex_echo_cancellation(mEcho.get(), samples, mReference.data(), mCleaned.data());
		std::copy(mCleaned.begin(), mCleaned.end(), samples);
	}
	speex_preprocess_run(mPreprocess.get(), samples);
}

void VoiceProcessor::setUp(size_t count, int rate) {
	mFrame = count;
	mRate = rate;
	mCancelling = false;
	// The preprocessor may still point to the old canceller, so it goes before that one is freed.
	mPreprocess.reset();
	mEcho.reset(speex_echo_state_init(static_cast<int>(count), rate * kTailMs / 1000));
	if (mEcho) speex_echo_ctl(mEcho.get(), SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
	mPreprocess.reset(speex_preprocess_state_init(static_cast<int>(count), rate));
	if (mPreprocess) {
		int on = 1;
		speex_preprocess_ctl(mPreprocess.get(), SPEEX_PREPROCESS_SET_DENOISE, &on);
	}
	mReference.assign(count, 0);
	mCleaned.assign(count, 0);
}

void VoiceProcessor::reference(size_t count, size_t lag) {
	// With nothing played at this rate, silence serves as the reference.
	if (mHistoryRate != mRate || mHistory.size() < count) {
		std::fill(mReference.begin(), mReference.end(), int16_t(0));
		return;
	}
	const size_t size = mHistory.size();
	lag = std::min(lag, size - count);
	// Adding the size first keeps the unsigned sum from going below zero, as lag + count is at
	// most size. With size 17600, end 100, lag 2560 and count 320, reading starts at 14820.
	size_t at = (mHistoryEnd + size - lag - count) % size;
	for (size_t i = 0; i < count; ++i) {
		mReference[i] = mHistory[at];
		at = (at + 1) % size;
	}
}

} // namespace vantrope::media
