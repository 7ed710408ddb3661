#pragma once

#include <functional>
#include <string>

namespace vantrope {

// A sound card (or the "null" device) as the core offers it for calls.
class AudioDevice {
public:
	enum class Capabilities { CapabilityRecord = 1, CapabilityPlay = 2, CapabilityAll = 3 };

	AudioDevice(std::string id, std::string driverName, std::string deviceName, int capabilities) :
	    mId(std::move(id)), mDriverName(std::move(driverName)), mDeviceName(std::move(deviceName)),
	    mCapabilities(capabilities) {}

	std::string getId() const { return mId; }
	std::string getDriverName() const { return mDriverName; }
	std::string getDeviceName() const { return mDeviceName; }
	int getCapabilities() const { return mCapabilities; }
	bool hasCapability(Capabilities capability) const {
		return (mCapabilities & static_cast<int>(capability)) == static_cast<int>(capability);
	}
	bool getUseForRinging() const { return mUseForRinging; }
	void setUseForRinging(bool use) {
		if (mUseForRinging == use) return;
		mUseForRinging = use;
		if (mRingingObserver) mRingingObserver(use);
	}
	// Internal: the core keeps the ringing choice across runs.
	void setRingingObserver(std::function<void(bool)> observer) { mRingingObserver = std::move(observer); }

	// The device every machine has: silence in, nothing out.
	static constexpr const char *NullId = "Null: null";

private:
	std::string mId;
	std::string mDriverName;
	std::string mDeviceName;
	int mCapabilities;
	bool mUseForRinging = false;
	std::function<void(bool)> mRingingObserver;
};

} // namespace vantrope
