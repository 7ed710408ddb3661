#pragma once

#include <cstdint>
#include <memory>

#include "vantrope/ParticipantDevice.h"

namespace vantrope::internal {

// What a conference asks of its devices; the device does each itself.
struct ParticipantDeviceAccess {
	using State = ParticipantDevice::State;

	// A new device, before anyone hears of it: whose it is, how it takes part and how it is protected.
	static void belongTo(ParticipantDevice &device, const std::shared_ptr<Participant> &participant) {
		device.mParticipant = participant;
	}
	static void startAs(ParticipantDevice &device, State state, bool muted) {
		device.mState = state;
		device.mMuted = muted;
	}
	static void setSecurityLevel(ParticipantDevice &device, SecurityLevel level) { device.mSecurity = level; }

	// Its video, unannounced: the conference tells of it. A server's conference marks its pictures
	// with `source`, and sends those of one device at a time, the one shown.
	static void setVideo(ParticipantDevice &device, MediaDirection video, uint32_t source) {
		device.mVideoDirection = video;
		device.mVideoSource = source;
	}
	static uint32_t videoSource(const ParticipantDevice &device) { return device.mVideoSource; }
	// The label of the stream a server sends its video on (RFC 4574); empty for none.
	static void setVideoLabel(ParticipantDevice &device, std::string label) { device.mVideoLabel = std::move(label); }
	static const std::string &videoLabel(const ParticipantDevice &device) { return device.mVideoLabel; }
	static void show(ParticipantDevice &device, bool shown) { device.mVideoShown = shown; }
	// Where the conference draws its video.
	static std::shared_ptr<VideoTarget> videoTarget(const ParticipantDevice &device) { return device.mVideo; }

	// Changed and told to its listeners; false when nothing changed.
	static bool changeState(ParticipantDevice &device, State state) { return device.setState(state); }
	static bool changeMuted(ParticipantDevice &device, bool muted) { return device.setMuted(muted); }
	static bool changeSpeaking(ParticipantDevice &device, bool speaking) { return device.setSpeaking(speaking); }
	static bool changeScreenSharing(ParticipantDevice &device, bool enabled) {
		return device.setScreenSharing(enabled);
	}
	// What it does with video: its listeners hear of it, and of whether it is seen now.
	static bool changeVideo(ParticipantDevice &device, MediaDirection video) { return device.changeVideo(video); }
	// Whether its video is seen now, told to its listeners.
	static void tellVideoAvailability(ParticipantDevice &device) { device.tellVideoAvailability(); }
	// What it does with video now, told to its listeners.
	static void tellVideoCapability(ParticipantDevice &device) { device.tellVideoCapability(); }
};

} // namespace vantrope::internal
