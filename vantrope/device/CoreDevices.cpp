// The sound and video devices of a core, as its public face gives them.
#include "vantrope/AudioDevice.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/Player.h"
#include "vantrope/Recorder.h"
#include "vantrope/RecorderParams.h"
#include "vantrope/call/CallService.h"
#include "vantrope/device/DeviceService.h"
#include "vantrope/device/SoundService.h"
#include "vantrope/video/VideoService.h"

namespace vantrope {

FWFactory *Core::getFwFactory() const {
	return mDeviceService->fwFactory();
}

std::list<std::shared_ptr<AudioDevice>> Core::getExtendedAudioDevices() const {
	return mDeviceService->audioDevices();
}

std::shared_ptr<AudioDevice> Core::getDefaultInputAudioDevice() const {
	return mDeviceService->defaultDevice(AudioDevice::Capabilities::CapabilityRecord);
}

// Changes the stored default and leaves the device in use alone: getInputAudioDevice() keeps its
// answer until setInputAudioDevice() picks another, or a reload finds the current device gone and
// falls back to this default.
void Core::setDefaultInputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	mDeviceService->setDefaultDevice(AudioDevice::Capabilities::CapabilityRecord, device);
}

std::shared_ptr<AudioDevice> Core::getDefaultOutputAudioDevice() const {
	return mDeviceService->defaultDevice(AudioDevice::Capabilities::CapabilityPlay);
}

void Core::setDefaultOutputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	mDeviceService->setDefaultDevice(AudioDevice::Capabilities::CapabilityPlay, device);
}

std::shared_ptr<AudioDevice> Core::getInputAudioDevice() const {
	return mDeviceService->input();
}

// Switches the device in use without storing the choice, so a new core starts from the configured
// default again. A null device, one that cannot record, or the one already in use changes nothing
// and tells no listener.
void Core::setInputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	mDeviceService->setInput(device);
}

std::shared_ptr<AudioDevice> Core::getOutputAudioDevice() const {
	return mDeviceService->output();
}

void Core::setOutputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	mDeviceService->setOutput(device);
}

void Core::reloadSoundDevices() {
	mDeviceService->reloadSound();
}

void Core::playDtmf(char dtmf, int durationMs) {
	mSoundService->playDtmf(dtmf, durationMs);
}

int Core::playLocal(const std::string &wavPath) {
	return mSoundService->playLocal(wavPath);
}

std::shared_ptr<Player> Core::createLocalPlayer(const std::string &soundCardName, const std::string &, void *) {
	return mSoundService->createPlayer(soundCardName);
}

std::shared_ptr<RecorderParams> Core::createRecorderParams() const {
	return std::make_shared<RecorderParams>();
}

// The parameters are dereferenced for the service, so a null pointer has to be answered here, with
// a null recorder.
std::shared_ptr<Recorder> Core::createRecorder(const std::shared_ptr<RecorderParams> &params) {
	return params ? mSoundService->createRecorder(*params) : nullptr;
}

std::list<std::string> Core::getVideoDevicesList() const {
	return mDeviceService->videoDevices();
}

std::string Core::getVideoDevice() const {
	return mDeviceService->videoDevice();
}

// The device service checks the identifier and stores it first. An unknown one returns -1 before
// the preview or a call is touched, so these keep the camera they had.
int Core::setVideoDevice(const std::string &id) {
	if (mDeviceService->setVideoDevice(id) != 0) return -1;
	// A running preview and the calls capture from it, without a re-INVITE.
	mVideoService->useCamera(id);
	// The calls are handed what captureOpener() returns for this identifier, not the identifier
	// itself.
	mCallService->useCamera(mVideoService->captureOpener(id));
	return 0;
}

void Core::reloadVideoDevices() {
	mDeviceService->reloadVideo();
}

// One direction is enough: with capture off and display on, video still counts as enabled. Both
// settings default to true, so an empty configuration has video on.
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

// voiceSwitches() is passed no value, so the new setting has to be in the configuration before the
// call.
void Core::enableEchoCancellation(bool enable) {
	mConfig->setBool("sound", "echocancellation", enable);
	mSoundService->voiceSwitches();
}

// Off unless configured, whereas echo cancellation is on unless configured.
bool Core::noiseSuppressionEnabled() const {
	return mConfig->getBool("sound", "noisesuppression", false);
}

void Core::enableNoiseSuppression(bool enable) {
	mConfig->setBool("sound", "noisesuppression", enable);
	mSoundService->voiceSwitches();
}

// The fallback path is built anew at each call, so without a stored ring a changed resource
// directory takes effect at once.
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
	return mSoundService->startEchoCalibration();
}

} // namespace vantrope

// The C handle is the address of the C++ core itself, hence the plain cast. The factory stays
// owned by the core's device center: the caller must not free it, nor use it after the core is
// gone. A null core gives null.
FWFactory *vantrope_core_get_fw_factory(VantropeCore *core) {
	return core ? reinterpret_cast<vantrope::Core *>(core)->getFwFactory() : nullptr;
}
