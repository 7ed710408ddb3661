#pragma once

#include <memory>
#include <vector>

#include "vantrope/Conference.h"

namespace vantrope::internal {

// What the library's services and calls ask of a conference; Conference does the work.
struct ConferenceAccess {
	// Made: its listeners and the core's hear that it is created.
	static void announceCreated(Conference &conference) { conference.setState(Conference::State::Created); }
	static void end(Conference &conference) { conference.end(); }
	// The conference is to be created at this factory, not mixed here.
	static void createAt(Conference &conference, std::shared_ptr<const Address> factory) {
		conference.mRemote = true;
		conference.mFactory = std::move(factory);
	}
	static bool followFocus(Conference &conference, const std::shared_ptr<Call> &call,
	                        std::shared_ptr<Address> address) {
		return conference.followFocus(call, std::move(address));
	}
	static int id(const Conference &conference) { return conference.mId; }
	static void applyState(Conference &conference, const wire::ConferenceState &state) { conference.applyState(state); }
	static void speakers(Conference &conference, const std::vector<int> &speaking, int activeSpeaker) {
		conference.onSpeakers(speaking, activeSpeaker);
	}
	// Whose pictures the server's conference sends on its call now (a src-id of its state; 0: unnamed).
	static void videoSource(Conference &conference, const std::shared_ptr<Call> &call, uint32_t source) {
		conference.onVideoSource(call, source);
	}
	// The labelled streams of participants that the server's conference sends on its call now.
	static void videoStreams(Conference &conference, const std::shared_ptr<Call> &call,
	                         const std::vector<std::string> &labels) {
		conference.onVideoStreams(call, labels);
	}
	static void callEnded(Conference &conference, const std::shared_ptr<Call> &call) { conference.onCallEnded(call); }
	static void callSettled(Conference &conference, const std::shared_ptr<Call> &call) {
		conference.onCallSettled(call);
	}
	// The capture its calls share; null for a server's conference, where only the focus call sends.
	static std::shared_ptr<SharedScreenCapture> screenCapture(Conference &conference) {
		return conference.screenCapture();
	}
	static void callStateChanged(Conference &conference, const std::shared_ptr<Call> &call) {
		conference.onCallStateChanged(call);
	}
};

} // namespace vantrope::internal
