/*
 * Holds what one device of a participant sends and where its video is drawn, and tells its
 * listeners when that changes. Availability is worked out on demand from presence, direction and
 * whether the video is shown.
 */
#include "vantrope/ParticipantDevice.h"

#include "vantrope/video/VideoRenderer.h"
#include "vantrope/video/VideoTarget.h"

namespace vantrope {

ParticipantDevice::ParticipantDevice(std::shared_ptr<const Address> address, std::string name) :
    mAddress(std::move(address)), mName(std::move(name)), mJoined(internal::wallClockNow()),
    mVideo(std::make_shared<internal::VideoTarget>()) {}

bool ParticipantDevice::getStreamAvailability(StreamType type) const {
	if (!isInConference()) return false;
	// Audio needs only presence in the conference; video also needs a direction other than
	// Inactive and to be shown.
	return type == StreamType::Audio ||
	       (type == StreamType::Video && mVideoDirection != MediaDirection::Inactive && mVideoShown);
}

MediaDirection ParticipantDevice::getStreamCapability(StreamType type) const {
	if (type == StreamType::Audio) return MediaDirection::SendRecv;
	return type == StreamType::Video ? mVideoDirection : MediaDirection::Inactive;
}

bool ParticipantDevice::changeVideo(MediaDirection video) {
	if (video == mVideoDirection) return false;
	// Read before the direction changes, to compare afterwards: going from Inactive to SendRecv
	// with the video shown announces true, while a change between two active directions announces
	// only the capability.
	const bool wasAvailable = getStreamAvailability(StreamType::Video);
	mVideoDirection = video;
	const auto self = shared_from_this();
	mListeners.notify([&](ParticipantDeviceListener &listener) {
		listener.onStreamCapabilityChanged(self, video, StreamType::Video);
		if (wasAvailable != getStreamAvailability(StreamType::Video))
			listener.onStreamAvailabilityChanged(self, !wasAvailable, StreamType::Video);
	});
	return true;
}

// Announces without comparing: Conference::showStreams calls it only for devices whose
// availability changed.
void ParticipantDevice::tellVideoAvailability() {
	const bool available = getStreamAvailability(StreamType::Video);
	const auto self = shared_from_this();
	mListeners.notify([&](ParticipantDeviceListener &listener) {
		listener.onStreamAvailabilityChanged(self, available, StreamType::Video);
	});
}

void *ParticipantDevice::createNativeVideoWindowId() const {
	// A new renderer each time, not tied to this device until it is passed to
	// setNativeVideoWindowId.
	return new internal::VideoRenderer();
}

void ParticipantDevice::setNativeVideoWindowId(void *windowId) {
	mVideo->setWindowId(windowId);
}

void *ParticipantDevice::getNativeVideoWindowId() const {
	return mVideo->windowId();
}

} // namespace vantrope
