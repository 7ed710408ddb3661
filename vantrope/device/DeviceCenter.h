#pragma once

#include <QCameraDevice>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "vantrope/AudioDevice.h"

class QMediaDevices;
struct FWFactory;

namespace vantrope {
class Config;
}

namespace vantrope::internal {

// The audio and video devices of a core: the sound cards of the media
// factory seen as audio devices (one object per card), the default choices
// kept in the configuration, and the cameras.
class DeviceCenter {
public:
	// `devicesChanged` runs, in the core's thread, when the system adds or removes a sound card.
	DeviceCenter(std::shared_ptr<Config> config, std::function<void()> devicesChanged);
	~DeviceCenter();

	FWFactory *fwFactory() const { return mFactory.get(); }

	// The present cards, the null card first.
	std::list<std::shared_ptr<AudioDevice>> audioDevices();
	// Enumerates the cards again; true when the list changed.
	bool reloadSound();
	// The configured device, else the system's, else the null device.
	std::shared_ptr<AudioDevice> defaultDevice(AudioDevice::Capabilities capability);
	void setDefaultDevice(AudioDevice::Capabilities capability, const std::shared_ptr<AudioDevice> &device);

	// The cameras, then the test pattern devices, which always exist: chosen when no camera does.
	std::list<std::string> videoDevices() const;
	static bool isTestPattern(const std::string &id);
	// Lists the capture nodes of the kernel's video devices ("/dev/video*"): asking Qt Multimedia
	// would start GStreamer's device monitor and its plug-ins (about 3 MiB) at every start.
	void reloadVideo();
	// The camera of a listed identifier, as Qt Multimedia knows it (by its device node); a null
	// device when none has it.
	QCameraDevice camera(const std::string &id) const;

private:
	std::shared_ptr<AudioDevice> deviceFor(const std::string &id, const std::string &driver, const std::string &name,
	                                       int capabilities);

	std::shared_ptr<Config> mConfig;
	std::unique_ptr<FWFactory> mFactory;
	std::map<std::string, std::shared_ptr<AudioDevice>> mAudioDevices;
	// Identifier ("Camera: " and the card's name) and device node.
	std::list<std::pair<std::string, std::string>> mCameras;
	QMediaDevices *mWatcher = nullptr;
};

} // namespace vantrope::internal
