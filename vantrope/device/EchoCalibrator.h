#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vantrope/Enums.h"

struct FWFactory;
struct FWFilter;
struct FWTicker;

namespace vantrope::internal {

struct CalibrationTimeline;

// Measures the echo delay between a playback card and a capture card: once the
// capture runs, plays a burst of noise, records, and finds the burst in the recording.
class EchoCalibrator {
public:
	// Called once, from the ticker's thread, with the outcome and the delay in milliseconds.
	using Done = std::function<void(EcCalibratorStatus status, int delayMs)>;

	// How long the capture is heard before the burst is played: the sound path runs by then.
	static constexpr int kSettleMs = 300;
	static constexpr int kBurstStartMs = 100;
	static constexpr int kBurstMs = 250;
	static constexpr int kRecordMs = 1500;
	static constexpr int kAnalysisRate = 8000;
	// A measure not ended by then has failed: a card that delivers or takes nothing never ends it.
	static constexpr int kGiveUpMs = 10000;

	EchoCalibrator(FWFactory *factory, const std::string &captureId, const std::string &playbackId, Done done);
	~EchoCalibrator();
	EchoCalibrator(const EchoCalibrator &) = delete;
	EchoCalibrator &operator=(const EchoCalibrator &) = delete;

	// False when a card is missing: nothing runs and `done` is never called.
	bool start();
	// Any thread: whether both cards are open. The sound server may keep a card opening for good
	// (PulseAudio, a suspended source), and the calibrator's going waits for its ticker.
	bool cardsOpen() const;

	// The burst the calibrator plays, at `rate`, mono, from the start of the playback.
	static std::vector<float> referenceSignal(int rate);
	// The delay in milliseconds of `reference` (at `referenceRate`) inside `captured`
	// (at `capturedRate`), or -1 when it cannot be found there.
	static int estimateDelay(const std::vector<float> &reference, int referenceRate, const std::vector<float> &captured,
	                         int capturedRate);

private:
	FWFactory *mFactory;
	std::string mCaptureId;
	std::string mPlaybackId;
	Done mDone;
	std::unique_ptr<CalibrationTimeline> mTimeline; // the generator's and the recorder's, outlives both
	FWTicker *mTicker = nullptr;
	FWFilter *mGenerator = nullptr;
	FWFilter *mWriter = nullptr;
	FWFilter *mReader = nullptr;
	FWFilter *mRecorder = nullptr;
};

} // namespace vantrope::internal
