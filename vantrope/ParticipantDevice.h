#pragma once

#include <ctime>
#include <memory>
#include <string>

#include "vantrope/EnumLists.h"
#include "vantrope/Enums.h"
#include "vantrope/internal/ListenerList.h"
#include "vantrope/internal/WallClock.h"

namespace vantrope {

class Address;
class ParticipantDeviceListener;

// One device of a conference participant. In a local conference each call is
// one participant with one device; the local user has its own.
class ParticipantDevice : public std::enable_shared_from_this<ParticipantDevice> {
public:
	enum class State { VANTROPE_ENUM_PARTICIPANT_DEVICE_STATE(VANTROPE_LIBRARY_ENUMERATOR) };

	explicit ParticipantDevice(std::shared_ptr<const Address> address = nullptr, std::string name = {}) :
	    mAddress(std::move(address)), mName(std::move(name)), mJoined(internal::wallClockNow()) {}
	std::shared_ptr<const Address> getAddress() const { return mAddress; }
	std::string getName() const { return mName; }
	State getState() const { return mState; }
	bool isInConference() const { return mState == State::Present; }
	time_t getTimeOfJoining() const { return mJoined; }
	bool getIsMuted() const { return mMuted; }
	// How the media with this device is protected; None until known.
	SecurityLevel getSecurityLevel() const { return mSecurity; }
	// No voice activity is measured: nobody is reported speaking.
	bool getIsSpeaking() const { return false; }
	bool screenSharingEnabled() const { return false; }
	// Audio only: sent and received both ways while present.
	bool getStreamAvailability(StreamType type) const { return type == StreamType::Audio && isInConference(); }
	MediaDirection getStreamCapability(StreamType type) const {
		return type == StreamType::Audio ? MediaDirection::SendRecv : MediaDirection::Inactive;
	}
	// No device sends video: there is nothing to draw, so no renderer.
	void *createNativeVideoWindowId() const { return nullptr; }
	void setNativeVideoWindowId(void *) {}

	void addListener(const std::shared_ptr<ParticipantDeviceListener> &listener) { mListeners.add(listener); }
	void removeListener(const std::shared_ptr<ParticipantDeviceListener> &listener) { mListeners.remove(listener); }

private:
	friend class Conference;
	// Change and tell the device's listeners; false when nothing changed.
	bool setState(State state);
	bool setMuted(bool muted);

	std::shared_ptr<const Address> mAddress;
	std::string mName;
	time_t mJoined;
	State mState = State::Present;
	bool mMuted = false;
	SecurityLevel mSecurity = SecurityLevel::None;
	internal::ListenerList<ParticipantDeviceListener> mListeners;
};

// Events of one device, inside Core::iterate.
class ParticipantDeviceListener {
public:
	using Device = std::shared_ptr<ParticipantDevice>;
	virtual ~ParticipantDeviceListener() = default;
	virtual void onIsSpeakingChanged(const Device &device, bool isSpeaking) {}
	virtual void onIsMuted(const Device &device, bool isMuted) {}
	virtual void onScreenSharingChanged(const Device &device, bool enabled) {}
	virtual void onStateChanged(const Device &device, ParticipantDevice::State state) {}
	virtual void onStreamCapabilityChanged(const Device &device, MediaDirection direction, StreamType type) {}
	virtual void onThumbnailStreamCapabilityChanged(const Device &device, MediaDirection direction, StreamType type) {}
	virtual void onStreamAvailabilityChanged(const Device &device, bool available, StreamType type) {}
	virtual void onThumbnailStreamAvailabilityChanged(const Device &device, bool available, StreamType type) {}
	virtual void onVideoDisplayErrorOccurred(const Device &device, int errorCode) {}
};

inline bool ParticipantDevice::setState(State state) {
	if (state == mState) return false;
	mState = state;
	const auto self = shared_from_this();
	mListeners.notify([&](ParticipantDeviceListener &listener) { listener.onStateChanged(self, state); });
	return true;
}

inline bool ParticipantDevice::setMuted(bool muted) {
	if (muted == mMuted) return false;
	mMuted = muted;
	const auto self = shared_from_this();
	mListeners.notify([&](ParticipantDeviceListener &listener) { listener.onIsMuted(self, muted); });
	return true;
}

} // namespace vantrope
