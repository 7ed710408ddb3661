#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "vantrope/Enums.h"
#include "vantrope/RecorderParams.h"

namespace vantrope {
class Core;
class Player;
class Recorder;
namespace media {
class TonePlayer;
struct VoiceSwitches;
} // namespace media
} // namespace vantrope

namespace vantrope::internal {

class CallTones;
class EchoCalibrator;
class MediaFiles;

// The sounds a core plays for the user's own ear (key tones, chat sounds, the ring, the call
// tones) and the echo canceller's calibration.
class SoundService {
public:
	explicit SoundService(Core &core);
	~SoundService();
	SoundService(const SoundService &) = delete;
	SoundService &operator=(const SoundService &) = delete;

	void playDtmf(char dtmf, int durationMs);
	// 0 when it plays, -1 when the file cannot be read.
	int playLocal(const std::string &wavPath);
	// The echo canceller's and noise suppressor's switches and the calibrated echo delay, as the
	// configuration holds them now. Calls and conferences read them at each frame: a change
	// applies to those running.
	std::shared_ptr<const media::VoiceSwitches> voiceSwitches();
	// The outcome comes through onEcCalibrationResult. 0 when it started, -1 when a device is missing.
	int startEchoCalibration();
	// A player of media files on the sound card `soundCardId`, and a recorder from the input device.
	std::shared_ptr<Player> createPlayer(const std::string &soundCardId);
	std::shared_ptr<Recorder> createRecorder(const RecorderParams &params);
	// From iterate(): after events or a change of settings (`changed`), rings while a call waits for
	// an answer and plays the ringback while a peer rings; while a player is open, keeps its loop
	// going and lets it close its device once idle; ends a calibration that has run too long.
	void iterate(bool changed);
	// Whether a player is open, a media file plays or records, or a calibration runs: iterate() has
	// work at each tick.
	bool playing() const;

private:
	// Past its deadline the calibration has failed, as one that cannot start.
	void giveUpEchoCalibration();
	// The outcome of the calibration `run`; nothing for one that has ended already.
	void onEchoCalibrationDone(unsigned run, EcCalibratorStatus status, int delayMs);

	Core &mCore;
	std::unique_ptr<media::TonePlayer> mTonePlayer;
	std::unique_ptr<media::TonePlayer> mSoundPlayer;
	// Also among the core's listeners.
	std::shared_ptr<CallTones> mCallTones;
	std::unique_ptr<EchoCalibrator> mEchoCalibrator;
	unsigned mEchoCalibrationRun = 0;
	std::chrono::steady_clock::time_point mEchoCalibrationDeadline;
	// Given up on while a card was still opening: each goes once its cards are open, as its going
	// would wait for that.
	std::vector<std::unique_ptr<EchoCalibrator>> mStuckCalibrators;
	std::unique_ptr<MediaFiles> mMediaFiles;
	std::shared_ptr<media::VoiceSwitches> mVoiceSwitches;
};

} // namespace vantrope::internal
