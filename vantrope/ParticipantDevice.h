#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "vantrope/EnumLists.h"
#include "vantrope/Enums.h"
#include "vantrope/internal/ListenerList.h"
#include "vantrope/internal/WallClock.h"

namespace vantrope {

class Address;
class Participant;
class ParticipantDeviceListener;
namespace internal {
class VideoTarget;
struct ParticipantDeviceAccess;
} // namespace internal

// One device of a conference participant. In a local conference each call is
// one participant with one device; the local user has its own.
class ParticipantDevice : public std::enable_shared_from_this<ParticipantDevice> {
public:
	enum class State { VANTROPE_ENUM_PARTICIPANT_DEVICE_STATE(VANTROPE_LIBRARY_ENUMERATOR) };

	explicit ParticipantDevice(std::shared_ptr<const Address> address = nullptr, std::string name = {});
	std::shared_ptr<const Address> getAddress() const { return mAddress; }
	std::string getName() const { return mName; }
	// The participant the device belongs to; null once it is gone, or for a device of none.
	std::shared_ptr<Participant> getParticipant() const { return mParticipant.lock(); }
	State getState() const { return mState; }
	bool isInConference() const { return mState == State::Present; }
	time_t getTimeOfJoining() const { return mJoined; }
	bool getIsMuted() const { return mMuted; }
	// How the media with this device is protected; None until known.
	SecurityLevel getSecurityLevel() const { return mSecurity; }
	// Whether its sound is loud enough, now, to be speech.
	bool getIsSpeaking() const { return mSpeaking; }
	// Whether it shares a screen or a window with the conference.
	bool screenSharingEnabled() const { return mScreenSharing; }
	// Audio both ways while present; video as the device's call agreed it. In a server's
	// conference, video only while the server sends us its stream (or, from a server that sends
	// one video alone, while that is the device's).
	bool getStreamAvailability(StreamType type) const;
	MediaDirection getStreamCapability(StreamType type) const;
	// A renderer for the device's video, which Qt Quick owns, to hand to setNativeVideoWindowId.
	// The local user's own device draws nothing: its camera is the core's preview.
	void *createNativeVideoWindowId() const;
	void setNativeVideoWindowId(void *windowId);
	void *getNativeVideoWindowId() const;

	void addListener(const std::shared_ptr<ParticipantDeviceListener> &listener) { mListeners.add(listener); }
	void removeListener(const std::shared_ptr<ParticipantDeviceListener> &listener) { mListeners.remove(listener); }

private:
	friend struct internal::ParticipantDeviceAccess;
	// Change and tell the device's listeners; false when nothing changed.
	bool setState(State state);
	bool setMuted(bool muted);
	bool setSpeaking(bool speaking);
	bool setScreenSharing(bool enabled);
	// Its listeners hear too whether its video is seen now, when that changed.
	bool changeVideo(MediaDirection video);
	void tellVideoAvailability();
	void tellVideoCapability();
	// Sets the field and tells the listeners through `tell(listener, self, value)`; false when nothing changed.
	template <class Value, class Tell> bool change(Value &field, Value value, Tell tell);

	std::shared_ptr<const Address> mAddress;
	std::string mName;
	// Weak: the participant holds its devices.
	std::weak_ptr<Participant> mParticipant;
	time_t mJoined;
	State mState = State::Present;
	bool mMuted = false;
	SecurityLevel mSecurity = SecurityLevel::None;
	bool mSpeaking = false;
	bool mScreenSharing = false;
	MediaDirection mVideoDirection = MediaDirection::Inactive;
	// A server's conference: the source its pictures are marked with, and whether ours are its now.
	uint32_t mVideoSource = 0;
	bool mVideoShown = true;
	// A server's conference that sends each participant's video as a stream of its own: its label.
	std::string mVideoLabel;
	// Where the conference draws the device's video; the network thread holds it too.
	std::shared_ptr<internal::VideoTarget> mVideo;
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

template <class Value, class Tell> bool ParticipantDevice::change(Value &field, Value value, Tell tell) {
	if (value == field) return false;
	field = value;
	const auto self = shared_from_this();
	mListeners.notify([&](ParticipantDeviceListener &listener) { tell(listener, self, value); });
	return true;
}

inline void ParticipantDevice::tellVideoCapability() {
	const auto self = shared_from_this();
	mListeners.notify([&](ParticipantDeviceListener &listener) {
		listener.onStreamCapabilityChanged(self, mVideoDirection, StreamType::Video);
	});
}

inline bool ParticipantDevice::setState(State state) {
	return change(mState, state, [](auto &listener, const auto &self, State s) { listener.onStateChanged(self, s); });
}

inline bool ParticipantDevice::setSpeaking(bool speaking) {
	return change(mSpeaking, speaking,
	              [](auto &listener, const auto &self, bool s) { listener.onIsSpeakingChanged(self, s); });
}

inline bool ParticipantDevice::setScreenSharing(bool enabled) {
	return change(mScreenSharing, enabled,
	              [](auto &listener, const auto &self, bool e) { listener.onScreenSharingChanged(self, e); });
}

inline bool ParticipantDevice::setMuted(bool muted) {
	return change(mMuted, muted, [](auto &listener, const auto &self, bool m) { listener.onIsMuted(self, m); });
}

} // namespace vantrope
