// A server's conference that sends each participant's video as a stream of its own: each stream
// drawn at the device its label names in the conference state.
#include <algorithm>
#include <map>

#include "vantrope/Conference.h"
#include "vantrope/Core.h"
#include "vantrope/Participant.h"
#include "vantrope/ParticipantDevice.h"
#include "vantrope/call/CallSession.h"
#include "vantrope/internal/CallAccess.h"
#include "vantrope/internal/ParticipantAccess.h"
#include "vantrope/internal/ParticipantDeviceAccess.h"

namespace vantrope {

using internal::ParticipantAccess;
using internal::ParticipantDeviceAccess;

void Conference::onVideoStreams(const std::shared_ptr<Call> &call, const std::vector<std::string> &labels) {
	if (!mRemote || call != mFocusCall) return;
	// From the first labelled stream on, the server is known to send each one's on its own.
	mLabelledStreams = mLabelledStreams || !labels.empty();
	mStreamLabels = labels;
	showSentDevice();
}

void Conference::showStreams() {
	const auto core = mCore.lock();
	if (!core || !mRemote || !mFocusCall) return;
	std::map<std::string, std::shared_ptr<internal::VideoTarget>> targets;
	std::vector<std::shared_ptr<ParticipantDevice>> changed;
	std::shared_ptr<ParticipantDevice> speaking;
	for (const auto &member : mMembers)
		for (const auto &device : ParticipantAccess::devices(*member.participant)) {
			const auto &label = ParticipantDeviceAccess::videoLabel(*device);
			const bool comes =
			    !label.empty() && std::find(mStreamLabels.begin(), mStreamLabels.end(), label) != mStreamLabels.end();
			if (comes) targets[label] = ParticipantDeviceAccess::videoTarget(*device);
			const bool before = device->getStreamAvailability(StreamType::Video);
			ParticipantDeviceAccess::show(*device, comes);
			if (before != device->getStreamAvailability(StreamType::Video)) changed.push_back(device);
			const uint32_t source = ParticipantDeviceAccess::videoSource(*device);
			if (mSentSource && source == mSentSource) speaking = device;
		}
	core->runInSession(internal::CallAccess::id(*mFocusCall),
	                   [targets = std::move(targets)](internal::CallSession &session) mutable {
		                   session.showStreams(std::move(targets));
	                   });
	const bool speaks = speaking && speaking != mActiveSpeaker;
	if (speaks) mActiveSpeaker = speaking;
	// After the devices' own announcements, which may still be on their way.
	tell([changed, speaking, speaks](const std::shared_ptr<Conference> &self) {
		for (const auto &device : changed) {
			ParticipantDeviceAccess::tellVideoAvailability(*device);
			self->mListeners.notify([&](ConferenceListener &listener) {
				listener.onParticipantDeviceMediaAvailabilityChanged(self, device);
			});
		}
		if (speaks)
			self->mListeners.notify(
			    [&](ConferenceListener &listener) { listener.onActiveSpeakerParticipantDevice(self, speaking); });
	});
}

} // namespace vantrope
