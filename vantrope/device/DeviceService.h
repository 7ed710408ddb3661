#pragma once

#include <list>
#include <memory>
#include <string>

#include "vantrope/AudioDevice.h"

class QCameraDevice;
struct FWFactory;

namespace vantrope {
class Core;
}

namespace vantrope::internal {

class DeviceCenter;

// The sound and video devices of a core: the ones present, the defaults kept in the
// configuration, and the sound devices in use now (the user's choice, else the defaults).
class DeviceService {
public:
	explicit DeviceService(Core &core);
	~DeviceService();
	DeviceService(const DeviceService &) = delete;
	DeviceService &operator=(const DeviceService &) = delete;

	FWFactory *fwFactory() const;
	std::list<std::shared_ptr<AudioDevice>> audioDevices() const;
	std::shared_ptr<AudioDevice> defaultDevice(AudioDevice::Capabilities capability) const;
	void setDefaultDevice(AudioDevice::Capabilities capability, const std::shared_ptr<AudioDevice> &device);

	std::shared_ptr<AudioDevice> input() const { return mInput; }
	std::shared_ptr<AudioDevice> output() const { return mOutput; }
	// A device that cannot record (play) is ignored; a change is told at the next iterate().
	void setInput(const std::shared_ptr<AudioDevice> &device);
	void setOutput(const std::shared_ptr<AudioDevice> &device);
	// Enumerates the sound cards again; onAudioDevicesListUpdated follows when the list changed.
	void reloadSound();

	std::list<std::string> videoDevices() const;
	// The configured camera while it is present, else the first one.
	std::string videoDevice() const;
	// 0, or -1 when no camera has that identifier. The preview and the calls follow through the core.
	int setVideoDevice(const std::string &id);
	void reloadVideo();
	QCameraDevice camera(const std::string &id) const;

private:
	void announceChange(const std::shared_ptr<AudioDevice> &device);

	Core &mCore;
	std::unique_ptr<DeviceCenter> mCenter;
	std::shared_ptr<AudioDevice> mInput;
	std::shared_ptr<AudioDevice> mOutput;
};

} // namespace vantrope::internal
