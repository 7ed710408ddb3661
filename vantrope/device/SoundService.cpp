/*
 * Plays key tones and sound files on the user's output device, hands out media players and
 * recorders, and runs at most one active echo calibration. Key tones have a player of their own,
 * while sound files and the ring share a second one; both are made at first use. The core's
 * regular iterate() drives the rest: it updates the ring and call tones, lets idle players close,
 * feeds the media files and ends an overdue calibration. A calibration reports from the ticker's
 * thread, so its result crosses over by the event queue, where a run number decides whether it
 * still counts.
 */
#include "vantrope/device/SoundService.h"

#include "vantrope/AudioDevice.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Player.h"
#include "vantrope/Recorder.h"
#include "vantrope/device/CallTones.h"
#include "vantrope/device/EchoCalibrator.h"
#include "vantrope/device/MediaFiles.h"
#include "vantrope/device/Ringing.h"
#include "vantrope/fw/FwFactory.h"
#include "vantrope/internal/EventQueue.h"
#include "vantrope/internal/Log.h"
#include "vantrope/media/AudioIo.h"
#include "vantrope/media/TonePlayer.h"
#include "vantrope/media/VoiceSwitches.h"

namespace vantrope::internal {

SoundService::SoundService(Core &core) :
    mCore(core), mCallTones(std::make_shared<CallTones>(core)), mMediaFiles(std::make_unique<MediaFiles>()),
    mVoiceSwitches(std::make_shared<media::VoiceSwitches>()) {
	// Made with the core, before the application listens: the tones hear each call's state first.
	mCore.addListener(mCallTones);
}

SoundService::~SoundService() {
	// Their going would wait for good on a card that never opens: they are left to the process.
	for (auto &stuck : mStuckCalibrators)
		if (!stuck->cardsOpen()) {
			logWarning("Core: an echo calibration still waits for its sound card; left as it is");
			// release() gives up ownership without running the destructor, which is what would
			// block. Calibrators whose cards have opened since stay in the vector and are
			// destroyed with it as usual.
			static_cast<void>(stuck.release());
		}
}

void SoundService::playDtmf(char dtmf, int durationMs) {
	if (!mTonePlayer) mTonePlayer = std::make_unique<media::TonePlayer>(mCore.getFwFactory()->cardManager());
	// The output device is looked up at each key, so a change of device applies from the next
	// tone.
	if (!mTonePlayer->playDtmf(dtmf, durationMs, playbackDeviceId(mCore)))
		logWarning("Core: no tone for the DTMF character " + std::to_string(static_cast<int>(dtmf)));
}

int SoundService::playLocal(const std::string &wavPath) {
	std::vector<int16_t> samples;
	int rate = 0;
	if (!media::readWavMono(wavPath, samples, rate)) {
		logWarning("Core: cannot play the sound file " + wavPath);
		return -1;
	}
	// The ring uses this same player: updateRinging() gets it by reference and makes it if it
	// comes first.
	if (!mSoundPlayer) mSoundPlayer = makeSoundPlayer(mCore);
	// -1 also stands for a player that did not start, not only for an unreadable file.
	return mSoundPlayer->play(samples, rate, playbackDeviceId(mCore)) ? 0 : -1;
}

std::shared_ptr<Player> SoundService::createPlayer(const std::string &soundCardId) {
	// On the null device the sound goes, for tests, into the WAV file of "sound/null_player_playback_wav".
	auto player = std::make_shared<Player>(mCore.weak_from_this(), soundCardId,
	                                       mCore.getConfig()->getString("sound", "null_player_playback_wav", ""));
	// Only a weak pointer is kept there: the caller owns the player, and once it lets go the
	// player is no longer fed.
	mMediaFiles->add(player);
	return player;
}

std::shared_ptr<Recorder> SoundService::createRecorder(const RecorderParams &params) {
	// The input device chosen by the user wins over the default; with neither, the recorder gets
	// an empty id.
	auto input = mCore.getInputAudioDevice() ? mCore.getInputAudioDevice() : mCore.getDefaultInputAudioDevice();
	auto recorder = std::make_shared<Recorder>(params, mCore.weak_from_this(), input ? input->getId() : std::string(),
	                                           mCore.getConfig()->getString("sound", "null_capture_wav", ""));
	mMediaFiles->add(recorder);
	return recorder;
}

std::shared_ptr<const media::VoiceSwitches> SoundService::voiceSwitches() {
	// The one shared object is updated in place, so whoever holds the pointer from an earlier call
	// sees the new values too.
	mVoiceSwitches->echoCancellation = mCore.echoCancellationEnabled();
	mVoiceSwitches->noiseSuppression = mCore.noiseSuppressionEnabled();
	mVoiceSwitches->echoDelayMs = mCore.getEchoCancellationCalibration();
	return mVoiceSwitches;
}

int SoundService::startEchoCalibration() {
	// A second request during a calibration joins it: it returns 0, and one result is announced
	// for both.
	if (mEchoCalibrator) return 0;
	auto input = mCore.getInputAudioDevice() ? mCore.getInputAudioDevice() : mCore.getDefaultInputAudioDevice();
	auto output = mCore.getOutputAudioDevice() ? mCore.getOutputAudioDevice() : mCore.getDefaultOutputAudioDevice();
	if (!input || !output) return -1;
	// The outcome arrives on the ticker's thread, so the callback touches no member and only
	// posts. The queue is held weakly: when it is gone, the outcome is dropped.
	std::weak_ptr<EventQueue> events = mCore.getEventQueue();
	const unsigned run = ++mEchoCalibrationRun;
	mEchoCalibrator = std::make_unique<EchoCalibrator>(
	    mCore.getFwFactory(), input->getId(), output->getId(),
	    [this, events, run](EcCalibratorStatus status, int delayMs) {
		    if (auto queue = events.lock())
			    queue->post([this, run, status, delayMs]() { onEchoCalibrationDone(run, status, delayMs); });
	    });
	if (!mEchoCalibrator->start()) {
		mEchoCalibrator.reset();
		// Posted rather than called, so that listeners hear of the failure after this method has
		// returned.
		mCore.post([this, run]() { onEchoCalibrationDone(run, EcCalibratorStatus::Failed, 0); });
		return -1;
	}
	mEchoCalibrationDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(EchoCalibrator::kGiveUpMs);
	logMessage("Core: echo canceller calibration started");
	return 0;
}

void SoundService::giveUpEchoCalibration() {
	logWarning("Core: echo canceller calibration given up after " + std::to_string(EchoCalibrator::kGiveUpMs) +
	           " ms: a sound card delivers or takes nothing");
	// Moving the calibrator out leaves mEchoCalibrator null, so the reset in
	// onEchoCalibrationDone() destroys nothing and cannot block. With both cards open it stays in
	// place and is destroyed there.
	if (!mEchoCalibrator->cardsOpen()) mStuckCalibrators.push_back(std::move(mEchoCalibrator));
	onEchoCalibrationDone(mEchoCalibrationRun, EcCalibratorStatus::Failed, 0);
}

void SoundService::onEchoCalibrationDone(unsigned run, EcCalibratorStatus status, int delayMs) {
	// Each calibration ends once: one given up on may still report, later.
	if (run != mEchoCalibrationRun) return;
	// Retires the number of this run. For example, run 1 is given up and the counter goes to 2; a
	// late report carrying 1 is then ignored, and the next calibration runs as 3.
	++mEchoCalibrationRun;
	// Cleared before the listeners are told, so that one of them may start a new calibration from
	// its callback.
	mEchoCalibrator.reset();
	if (status == EcCalibratorStatus::Done) {
		// Only a successful measure replaces the stored delay. voiceSwitches() is called for its
		// side effect, which brings running calls up to date.
		mCore.getConfig()->setInt("sound", "ec_delay", delayMs);
		voiceSwitches();
	}
	logMessage("Core: echo canceller calibration ended, status " + std::to_string(static_cast<int>(status)) +
	           ", delay " + std::to_string(delayMs) + " ms");
	mCore.notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
		listener.onEcCalibrationResult(self, status, delayMs);
	});
}

void SoundService::iterate(bool changed) {
	// Calls change state only in events, and the ring's setting is a setting.
	if (changed) {
		updateRinging(mCore, mSoundPlayer);
		mCallTones->update();
	}
	mCallTones->idle();
	if (mEchoCalibrator && std::chrono::steady_clock::now() >= mEchoCalibrationDeadline) giveUpEchoCalibration();
	// Erasing destroys the calibrator, which is done only now that its cards are open and its end
	// need not wait for them.
	std::erase_if(mStuckCalibrators, [](const auto &stuck) { return stuck->cardsOpen(); });
	if (mTonePlayer && mTonePlayer->isOpen()) mTonePlayer->idle();
	if (mSoundPlayer && mSoundPlayer->isOpen()) mSoundPlayer->idle();
	mMediaFiles->iterate();
}

bool SoundService::playing() const {
	// Stuck calibrators count as work too: iterate() has to keep running for them to be freed.
	return (mTonePlayer && mTonePlayer->isOpen()) || (mSoundPlayer && mSoundPlayer->isOpen()) ||
	       mCallTones->playing() || mMediaFiles->active() || mEchoCalibrator || !mStuckCalibrators.empty();
}

} // namespace vantrope::internal
