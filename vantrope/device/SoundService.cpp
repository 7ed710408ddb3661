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

SoundService::~SoundService() = default;

void SoundService::playDtmf(char dtmf, int durationMs) {
	if (!mTonePlayer) mTonePlayer = std::make_unique<media::TonePlayer>(mCore.getFwFactory()->cardManager());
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
	if (!mSoundPlayer) mSoundPlayer = makeSoundPlayer(mCore);
	return mSoundPlayer->play(samples, rate, playbackDeviceId(mCore)) ? 0 : -1;
}

std::shared_ptr<Player> SoundService::createPlayer(const std::string &soundCardId) {
	// On the null device the sound goes, for tests, into the WAV file of "sound/null_player_playback_wav".
	auto player = std::make_shared<Player>(mCore.weak_from_this(), soundCardId,
	                                       mCore.getConfig()->getString("sound", "null_player_playback_wav", ""));
	mMediaFiles->add(player);
	return player;
}

std::shared_ptr<Recorder> SoundService::createRecorder(const RecorderParams &params) {
	auto input = mCore.getInputAudioDevice() ? mCore.getInputAudioDevice() : mCore.getDefaultInputAudioDevice();
	auto recorder = std::make_shared<Recorder>(params, mCore.weak_from_this(), input ? input->getId() : std::string(),
	                                           mCore.getConfig()->getString("sound", "null_capture_wav", ""));
	mMediaFiles->add(recorder);
	return recorder;
}

std::shared_ptr<const media::VoiceSwitches> SoundService::voiceSwitches() {
	mVoiceSwitches->echoCancellation = mCore.echoCancellationEnabled();
	mVoiceSwitches->noiseSuppression = mCore.noiseSuppressionEnabled();
	mVoiceSwitches->echoDelayMs = mCore.getEchoCancellationCalibration();
	return mVoiceSwitches;
}

int SoundService::startEchoCalibration() {
	if (mEchoCalibrator) return 0;
	auto input = mCore.getInputAudioDevice() ? mCore.getInputAudioDevice() : mCore.getDefaultInputAudioDevice();
	auto output = mCore.getOutputAudioDevice() ? mCore.getOutputAudioDevice() : mCore.getDefaultOutputAudioDevice();
	if (!input || !output) return -1;
	std::weak_ptr<EventQueue> events = mCore.getEventQueue();
	mEchoCalibrator = std::make_unique<EchoCalibrator>(
	    mCore.getFwFactory(), input->getId(), output->getId(), [this, events](EcCalibratorStatus status, int delayMs) {
		    if (auto queue = events.lock())
			    queue->post([this, status, delayMs]() { onEchoCalibrationDone(status, delayMs); });
	    });
	if (!mEchoCalibrator->start()) {
		mEchoCalibrator.reset();
		mCore.post([this]() { onEchoCalibrationDone(EcCalibratorStatus::Failed, 0); });
		return -1;
	}
	logMessage("Core: echo canceller calibration started");
	return 0;
}

void SoundService::onEchoCalibrationDone(EcCalibratorStatus status, int delayMs) {
	mEchoCalibrator.reset();
	if (status == EcCalibratorStatus::Done) {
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
	if (mTonePlayer && mTonePlayer->isOpen()) mTonePlayer->idle();
	if (mSoundPlayer && mSoundPlayer->isOpen()) mSoundPlayer->idle();
	mMediaFiles->iterate();
}

bool SoundService::playing() const {
	return (mTonePlayer && mTonePlayer->isOpen()) || (mSoundPlayer && mSoundPlayer->isOpen()) ||
	       mCallTones->playing() || mMediaFiles->active();
}

} // namespace vantrope::internal
