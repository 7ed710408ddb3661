#include <algorithm>

#include "vantrope/AudioDevice.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Factory.h"
#include "vantrope/device/DeviceCenter.h"
#include "vantrope/device/EchoCalibrator.h"
#include "vantrope/device/Ringing.h"
#include "vantrope/fw/Fw.h"
#include "vantrope/fw/FwFactory.h"
#include "vantrope/internal/EventQueue.h"
#include "vantrope/internal/Log.h"
#include "vantrope/media/AudioIo.h"
#include "vantrope/media/TonePlayer.h"
#include "vantrope/video/VideoPreview.h"

namespace vantrope {

void Core::initDevices() {
	std::weak_ptr<internal::EventQueue> events = mEvents;
	// Cards come and go in this thread's event loop; the list is read again at the next iterate.
	mDevices = std::make_unique<internal::DeviceCenter>(mConfig, [this, events]() {
		if (auto queue = events.lock()) queue->post([this]() { reloadSoundDevices(); });
	});
	mInputDevice = getDefaultInputAudioDevice();
	mOutputDevice = getDefaultOutputAudioDevice();
}

FWFactory *Core::getFwFactory() const {
	return mDevices->fwFactory();
}

std::list<std::shared_ptr<AudioDevice>> Core::getExtendedAudioDevices() const {
	return mDevices->audioDevices();
}

std::shared_ptr<AudioDevice> Core::getDefaultInputAudioDevice() const {
	return mDevices->defaultDevice(AudioDevice::Capabilities::CapabilityRecord);
}

void Core::setDefaultInputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	mDevices->setDefaultDevice(AudioDevice::Capabilities::CapabilityRecord, device);
}

std::shared_ptr<AudioDevice> Core::getDefaultOutputAudioDevice() const {
	return mDevices->defaultDevice(AudioDevice::Capabilities::CapabilityPlay);
}

void Core::setDefaultOutputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	mDevices->setDefaultDevice(AudioDevice::Capabilities::CapabilityPlay, device);
}

void Core::playDtmf(char dtmf, int durationMs) {
	if (!mTonePlayer) mTonePlayer = std::make_unique<media::TonePlayer>(getFwFactory()->cardManager());
	const std::string output = mOutputDevice ? mOutputDevice->getId() : std::string();
	if (!mTonePlayer->playDtmf(dtmf, durationMs, output))
		internal::logWarning("Core: no tone for the DTMF character " + std::to_string(static_cast<int>(dtmf)));
}

int Core::playLocal(const std::string &wavPath) {
	std::vector<int16_t> samples;
	int rate = 0;
	if (!media::readWavMono(wavPath, samples, rate)) {
		internal::logWarning("Core: cannot play the sound file " + wavPath);
		return -1;
	}
	if (!mSoundPlayer) mSoundPlayer = internal::makeSoundPlayer(*this);
	const std::string output = mOutputDevice ? mOutputDevice->getId() : std::string();
	return mSoundPlayer->play(samples, rate, output) ? 0 : -1;
}

void Core::setInputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	if (!device || !device->hasCapability(AudioDevice::Capabilities::CapabilityRecord) || device == mInputDevice)
		return;
	mInputDevice = device;
	post([this, device]() {
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onAudioDeviceChanged(self, device);
		});
	});
}

void Core::setOutputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	if (!device || !device->hasCapability(AudioDevice::Capabilities::CapabilityPlay) || device == mOutputDevice) return;
	mOutputDevice = device;
	post([this, device]() {
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onAudioDeviceChanged(self, device);
		});
	});
}

void Core::reloadSoundDevices() {
	if (!mDevices->reloadSound()) return;
	internal::logMessage("Core: the sound devices changed");
	// A device that went away gives way to the default.
	const auto devices = getExtendedAudioDevices();
	auto present = [&](const std::shared_ptr<AudioDevice> &device) {
		return std::find(devices.begin(), devices.end(), device) != devices.end();
	};
	if (!present(mInputDevice)) mInputDevice = getDefaultInputAudioDevice();
	if (!present(mOutputDevice)) mOutputDevice = getDefaultOutputAudioDevice();
	post([this]() {
		notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onAudioDevicesListUpdated(self);
		});
	});
}

std::list<std::string> Core::getVideoDevicesList() const {
	return mDevices->videoDevices();
}

std::string Core::getVideoDevice() const {
	const auto devices = getVideoDevicesList();
	const std::string configured = mConfig->getString("video", "device", "");
	if (std::find(devices.begin(), devices.end(), configured) != devices.end()) return configured;
	return devices.empty() ? configured : devices.front();
}

int Core::setVideoDevice(const std::string &id) {
	const auto devices = getVideoDevicesList();
	if (std::find(devices.begin(), devices.end(), id) == devices.end()) {
		internal::logWarning("Core: no camera named " + id);
		return -1;
	}
	mConfig->setString("video", "device", id);
	if (mPreview && mPreview->isRunning()) mPreview->start(mDevices->camera(id));
	return 0;
}

void Core::reloadVideoDevices() {
	mDevices->reloadVideo();
}

bool Core::videoEnabled() const {
	return videoCaptureEnabled() || videoDisplayEnabled();
}

bool Core::videoCaptureEnabled() const {
	return mConfig->getBool("video", "capture", true);
}

void Core::enableVideoCapture(bool enable) {
	mConfig->setBool("video", "capture", enable);
}

bool Core::videoDisplayEnabled() const {
	return mConfig->getBool("video", "display", true);
}

void Core::enableVideoDisplay(bool enable) {
	mConfig->setBool("video", "display", enable);
}

bool Core::echoCancellationEnabled() const {
	return mConfig->getBool("sound", "echocancellation", true);
}

void Core::enableEchoCancellation(bool enable) {
	mConfig->setBool("sound", "echocancellation", enable);
}

bool Core::noiseSuppressionEnabled() const {
	return mConfig->getBool("sound", "noisesuppression", false);
}

void Core::enableNoiseSuppression(bool enable) {
	mConfig->setBool("sound", "noisesuppression", enable);
}

std::string Core::getRing() const {
	return mConfig->getString("sound", "local_ring", Factory::get()->getSoundResourcesDir() + "/ring.wav");
}

void Core::setRing(const std::string &path) {
	mConfig->setString("sound", "local_ring", path);
}

int Core::getEchoCancellationCalibration() const {
	return mConfig->getInt("sound", "ec_delay", 0);
}

int Core::startEchoCancellerCalibration() {
	if (mEchoCalibrator) return 0;
	auto input = mInputDevice ? mInputDevice : getDefaultInputAudioDevice();
	auto output = mOutputDevice ? mOutputDevice : getDefaultOutputAudioDevice();
	if (!input || !output) return -1;
	std::weak_ptr<internal::EventQueue> events = mEvents;
	mEchoCalibrator = std::make_unique<internal::EchoCalibrator>(
	    getFwFactory(), input->getId(), output->getId(), [this, events](EcCalibratorStatus status, int delayMs) {
		    if (auto queue = events.lock())
			    queue->post([this, status, delayMs]() { onEcCalibrationDone(status, delayMs); });
	    });
	if (!mEchoCalibrator->start()) {
		mEchoCalibrator.reset();
		post([this]() { onEcCalibrationDone(EcCalibratorStatus::Failed, 0); });
		return -1;
	}
	internal::logMessage("Core: echo canceller calibration started");
	return 0;
}

void Core::onEcCalibrationDone(EcCalibratorStatus status, int delayMs) {
	mEchoCalibrator.reset();
	if (status == EcCalibratorStatus::Done) mConfig->setInt("sound", "ec_delay", delayMs);
	internal::logMessage("Core: echo canceller calibration ended, status " + std::to_string(static_cast<int>(status)) +
	                     ", delay " + std::to_string(delayMs) + " ms");
	notify([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
		listener.onEcCalibrationResult(self, status, delayMs);
	});
}

} // namespace vantrope

FWFactory *vantrope_core_get_fw_factory(VantropeCore *core) {
	return core ? reinterpret_cast<vantrope::Core *>(core)->getFwFactory() : nullptr;
}
