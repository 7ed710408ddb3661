/*
 * Keeps the conferences mixed on this device. The calls in each are known by id only and looked up
 * in the sessions whenever they are touched, so one that has already ended is simply skipped. One
 * timer serves all conferences: the first open() starts it, every tick arms it again, and closing
 * the last conference cancels it. A tick feeds each mixer's levels into that conference's speaker
 * selection and passes a change on to video, forwarder, screens and the core.
 */
#include "vantrope/call/LocalConferences.h"

#include <re.h>
#include <vector>

#include "vantrope/call/CallSessions.h"
#include "vantrope/call/ConferenceScreens.h"
#include "vantrope/media/ConferenceMixer.h"
#include "vantrope/media/ConferenceVideo.h"
#include "vantrope/media/VideoForwarder.h"

namespace vantrope::internal {

namespace {
// Ten looks a second: fine enough to tell a pause, and cheap.
constexpr uint64_t kLevelIntervalMs = 100;
} // namespace

LocalConferences::LocalConferences(CallSessions &sessions) : mSessions(sessions) {}

LocalConferences::~LocalConferences() = default;

LocalConferences::Conference *LocalConferences::find(int id) {
	const auto found = mConferences.find(id);
	return found == mConferences.end() ? nullptr : &found->second;
}

void LocalConferences::open(int id, const CallMedia &local) {
	// An id opened twice starts afresh: the calls of the earlier conference leave it first.
	close(id);
	Conference &conference = mConferences[id];
	conference.mixer = std::make_shared<media::ConferenceMixer>();
	conference.video = std::make_shared<media::ConferenceVideo>();
	conference.screens = std::make_shared<ConferenceScreens>();
	if (mForwardVideo) conference.forwarder = std::make_shared<media::VideoForwarder>();
	enter(id, local);
	if (!mLevels.isRunning()) listen();
}

void LocalConferences::close(int id) {
	const auto found = mConferences.find(id);
	if (found == mConferences.end()) return;
	// Taken out of the map before anyone is told, so find() no longer sees it; this copy keeps the
	// mixer and video alive until the calls have left.
	const Conference conference = std::move(found->second);
	mConferences.erase(found);
	if (mConferences.empty()) mLevels.cancel();
	// The local user's devices close before the calls take theirs back.
	conference.mixer->leave();
	for (const int callId : conference.calls)
		if (CallSession *session = mSessions.find(callId)) session->leaveConference();
}

void LocalConferences::add(int id, int callId, std::shared_ptr<VideoTarget> device) {
	Conference *conference = find(id);
	if (!conference) return;
	// This also lets a call join the same conference anew. It changes only the sets of calls,
	// never the map, so `conference` stays valid.
	remove(callId); // from any other conference first
	conference->calls.insert(callId);
	if (CallSession *session = mSessions.find(callId)) {
		session->joinConference(conference->mixer, conference->video, std::move(device), conference->screens);
		if (conference->forwarder) session->forwardVideo(conference->forwarder);
	}
}

void LocalConferences::remove(int callId) {
	for (auto &[id, conference] : mConferences)
		if (conference.calls.erase(callId)) {
			conference.video->remove(callId);
			conference.screens->remove(callId);
			if (CallSession *session = mSessions.find(callId)) session->leaveConference();
		}
}

void LocalConferences::listen() {
	mLevels.start(kLevelIntervalMs, [this] {
		const uint64_t now = tmr_jiffies();
		for (auto &[id, conference] : mConferences) {
			auto &speakers = conference.speakers;
			// The levels are taken on every tick, but the rest runs only when the selection
			// reports a change.
			if (!speakers.update(conference.mixer->takeLevels(), now)) continue;
			conference.video->setSpeakers(speakers.active(), speakers.previous());
			if (conference.forwarder) conference.forwarder->setSpeakers(speakers.active(), speakers.previous());
			conference.screens->setSpeakers(speakers.active(), speakers.previous());
			mSessions.events().conferenceSpeakers(
			    id, std::vector<int>(speakers.speaking().begin(), speakers.speaking().end()), speakers.active());
		}
		listen();
	});
}

void LocalConferences::enter(int id, const CallMedia &local) {
	Conference *conference = find(id);
	if (!conference) return;
	auto audio = conference->local.open(local);
	conference->mixer->enter(std::move(audio.capture), std::move(audio.playback));
	const auto &video = local.options.video;
	// A null camera when `local` sends no video or has no way to open one.
	conference->video->setCamera(video.send && video.openCapture ? video.openCapture() : nullptr);
}

void LocalConferences::leave(int id) {
	Conference *conference = find(id);
	if (!conference) return;
	conference->mixer->leave();
	conference->video->setCamera(nullptr);
}

void LocalConferences::setMicrophoneMuted(int id, bool muted) {
	if (Conference *conference = find(id)) conference->mixer->setMicrophoneMuted(muted);
}

} // namespace vantrope::internal
