#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "vantrope/media/VoiceSwitches.h"

struct SpeexEchoState_;
struct SpeexPreprocessState_;

namespace vantrope::media {

// The microphone's sound cleaned before it is sent: speexdsp's echo canceller, with what
// the speaker played as its reference, and its preprocessor for noise and the echo the
// canceller leaves. It runs at the rate and frame size it is given, which the call's
// codec sets; the switches are read at each frame.
class VoiceProcessor {
public:
	// The echo the filter follows, after the calibrated delay.
	static constexpr int kTailMs = 128;
	// The calibrated delay less this, so that an echo a little early is still followed.
	static constexpr int kDelayMarginMs = 40;
	static constexpr int kMostDelayMs = 1000;
	// The noise suppressor's attenuation; with the echo canceller alone, noise is left as it is.
	static constexpr int kNoiseSuppressDb = -15;

	explicit VoiceProcessor(std::shared_ptr<const VoiceSwitches> switches);
	~VoiceProcessor();
	VoiceProcessor(const VoiceProcessor &) = delete;
	VoiceProcessor &operator=(const VoiceProcessor &) = delete;

	// What the speaker was just given to play.
	void played(const int16_t *samples, size_t count, int rate);
	// A frame of the microphone, cleaned in place.
	void process(int16_t *samples, size_t count, int rate);
	// Whether the microphone can hear the speaker at all (not when the sound plays into
	// nothing): without, there is no echo to cancel and the canceller stays idle.
	void setEchoPath(bool audible);

private:
	struct EchoDeleter {
		void operator()(SpeexEchoState_ *state) const;
	};
	struct PreprocessDeleter {
		void operator()(SpeexPreprocessState_ *state) const;
	};
	void setUp(size_t count, int rate);
	// The frame the speaker played `lag` samples before the newest one it played.
	void reference(size_t count, size_t lag);

	std::shared_ptr<const VoiceSwitches> mSwitches;
	std::mutex mMutex;
	bool mAudible = true;
	int mRate = 0;
	size_t mFrame = 0;
	std::unique_ptr<SpeexEchoState_, EchoDeleter> mEcho;
	std::unique_ptr<SpeexPreprocessState_, PreprocessDeleter> mPreprocess;
	bool mCancelling = false;
	bool mDenoising = false;
	int mDelayMs = 0; // how far back the reference is taken
	// What the speaker played, newest last, at mHistoryRate: a ring of the last second and more.
	std::vector<int16_t> mHistory;
	size_t mHistoryEnd = 0;
	int mHistoryRate = 0;
	bool mPlayedSinceFrame = false;
	std::vector<int16_t> mReference;
	std::vector<int16_t> mCleaned;
};

} // namespace vantrope::media
