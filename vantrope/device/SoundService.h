#pragma once

#include <memory>
#include <string>

#include "vantrope/Enums.h"

namespace vantrope {
class Core;
namespace media {
class TonePlayer;
}
} // namespace vantrope

namespace vantrope::internal {

class EchoCalibrator;

// The sounds a core plays for the user's own ear (key tones, chat sounds, the ring)
// and the echo canceller's calibration.
class SoundService {
public:
	explicit SoundService(Core &core);
	~SoundService();
	SoundService(const SoundService &) = delete;
	SoundService &operator=(const SoundService &) = delete;

	void playDtmf(char dtmf, int durationMs);
	// 0 when it plays, -1 when the file cannot be read.
	int playLocal(const std::string &wavPath);
	// The outcome comes through onEcCalibrationResult. 0 when it started, -1 when a device is missing.
	int startEchoCalibration();
	// From iterate(): after events or a change of settings (`changed`), rings while a call waits for
	// an answer; while a player is open, keeps its loop going and lets it close its device once idle.
	void iterate(bool changed);
	// Whether a player is open: iterate() has work at each tick.
	bool playing() const;

private:
	void onEchoCalibrationDone(EcCalibratorStatus status, int delayMs);

	Core &mCore;
	std::unique_ptr<media::TonePlayer> mTonePlayer;
	std::unique_ptr<media::TonePlayer> mSoundPlayer;
	std::unique_ptr<EchoCalibrator> mEchoCalibrator;
};

} // namespace vantrope::internal
