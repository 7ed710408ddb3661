/*
 * Keeps the sound devices in use for a core, and leaves enumeration and stored defaults to the
 * device center. Both devices start as the defaults; the setters replace them, and a reload
 * replaces one whose card is gone. Listeners are told through work posted to the core, so they run
 * after the method that made the change has moved on. The chosen camera is not held here but read
 * from the configuration and checked against the current list each time.
 */
#include "vantrope/device/DeviceService.h"

#include <algorithm>

#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/device/DeviceCenter.h"
#include "vantrope/internal/EventQueue.h"
#include "vantrope/internal/Log.h"

namespace vantrope::internal {

DeviceService::DeviceService(Core &core) : mCore(core) {
	std::weak_ptr<EventQueue> events = core.getEventQueue();
	// Cards come and go in this thread's event loop; the list is read again at the next iterate.
	mCenter = std::make_unique<DeviceCenter>(core.getConfig(), [this, events]() {
		// Posting keeps the reload out of Qt's signal handler. If the queue is already gone, the
		// notice is dropped.
		if (auto queue = events.lock()) queue->post([this]() { reloadSound(); });
	});
	// The defaults are asked of the center, so it has to exist first.
	mInput = defaultDevice(AudioDevice::Capabilities::CapabilityRecord);
	mOutput = defaultDevice(AudioDevice::Capabilities::CapabilityPlay);
}

DeviceService::~DeviceService() = default;

FWFactory *DeviceService::fwFactory() const {
	return mCenter->fwFactory();
}

std::list<std::shared_ptr<AudioDevice>> DeviceService::audioDevices() const {
	return mCenter->audioDevices();
}

std::shared_ptr<AudioDevice> DeviceService::defaultDevice(AudioDevice::Capabilities capability) const {
	return mCenter->defaultDevice(capability);
}

void DeviceService::setDefaultDevice(AudioDevice::Capabilities capability, const std::shared_ptr<AudioDevice> &device) {
	mCenter->setDefaultDevice(capability, device);
}

// The comparison is by pointer, which works because the center hands out one object per card.
void DeviceService::setInput(const std::shared_ptr<AudioDevice> &device) {
	if (!device || !device->hasCapability(AudioDevice::Capabilities::CapabilityRecord) || device == mInput) return;
	mInput = device;
	announceChange(device);
}

void DeviceService::setOutput(const std::shared_ptr<AudioDevice> &device) {
	if (!device || !device->hasCapability(AudioDevice::Capabilities::CapabilityPlay) || device == mOutput) return;
	mOutput = device;
	announceChange(device);
}

// The closure holds its own reference to the device: two quick changes give two calls, each with
// the device of its own change.
void DeviceService::announceChange(const std::shared_ptr<AudioDevice> &device) {
	mCore.post([this, device]() {
		mCore.notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onAudioDeviceChanged(self, device);
		});
	});
}

// Without a change in the card list, nothing is replaced and no listener is told.
void DeviceService::reloadSound() {
	if (!mCenter->reloadSound()) return;
	logMessage("Core: the sound devices changed");
	// A device that went away gives way to the default.
	const auto devices = audioDevices();
	auto present = [&](const std::shared_ptr<AudioDevice> &device) {
		return std::find(devices.begin(), devices.end(), device) != devices.end();
	};
	// Presence is judged by pointer, so a card whose capabilities changed also counts as gone and
	// the default is looked up. Such a replacement is not announced through onAudioDeviceChanged;
	// listeners get the list update and can ask for the current devices.
	if (!present(mInput)) mInput = defaultDevice(AudioDevice::Capabilities::CapabilityRecord);
	if (!present(mOutput)) mOutput = defaultDevice(AudioDevice::Capabilities::CapabilityPlay);
	mCore.post([this]() {
		mCore.notifyListeners([&](CoreListener &listener, const std::shared_ptr<Core> &self) {
			listener.onAudioDevicesListUpdated(self);
		});
	});
}

std::list<std::string> DeviceService::videoDevices() const {
	return mCenter->videoDevices();
}

// Falling back does not overwrite the setting: if the stored camera is missing, the first entry is
// returned, and the stored one again once a reload lists it.
std::string DeviceService::videoDevice() const {
	const auto devices = videoDevices();
	const std::string configured = mCore.getConfig()->getString("video", "device", "");
	if (std::find(devices.begin(), devices.end(), configured) != devices.end()) return configured;
	return devices.empty() ? configured : devices.front();
}

// Checked against the offered list, so test patterns are accepted as well; a refused identifier
// leaves the setting as it was.
int DeviceService::setVideoDevice(const std::string &id) {
	const auto devices = videoDevices();
	if (std::find(devices.begin(), devices.end(), id) == devices.end()) {
		logWarning("Core: no camera named " + id);
		return -1;
	}
	mCore.getConfig()->setString("video", "device", id);
	return 0;
}

// Renews the camera list without telling listeners; videoDevice() gives the new answer when next
// asked.
void DeviceService::reloadVideo() {
	mCenter->reloadVideo();
}

QCameraDevice DeviceService::camera(const std::string &id) const {
	return mCenter->camera(id);
}

} // namespace vantrope::internal
