#include "vantrope/call/LocalConferences.h"

#include "vantrope/call/CallSessions.h"
#include "vantrope/media/CardAudio.h"
#include "vantrope/media/ConferenceMixer.h"

namespace vantrope::internal {

LocalConferences::LocalConferences(CallSessions &sessions) : mSessions(sessions) {}

LocalConferences::~LocalConferences() = default;

LocalConferences::Conference *LocalConferences::find(int id) {
	const auto found = mConferences.find(id);
	return found == mConferences.end() ? nullptr : &found->second;
}

void LocalConferences::open(int id, const CallMedia &local) {
	close(id);
	mConferences[id].mixer = std::make_shared<media::ConferenceMixer>();
	enter(id, local);
}

void LocalConferences::close(int id) {
	const auto found = mConferences.find(id);
	if (found == mConferences.end()) return;
	const Conference conference = std::move(found->second);
	mConferences.erase(found);
	// The local user's devices close before the calls take theirs back.
	conference.mixer->leave();
	for (const int callId : conference.calls)
		if (CallSession *session = mSessions.find(callId)) session->leaveConference();
}

void LocalConferences::add(int id, int callId) {
	Conference *conference = find(id);
	if (!conference) return;
	remove(callId); // from any other conference first
	conference->calls.insert(callId);
	if (CallSession *session = mSessions.find(callId)) session->joinConference(conference->mixer);
}

void LocalConferences::remove(int callId) {
	for (auto &[id, conference] : mConferences)
		if (conference.calls.erase(callId))
			if (CallSession *session = mSessions.find(callId)) session->leaveConference();
}

void LocalConferences::enter(int id, const CallMedia &local) {
	Conference *conference = find(id);
	if (!conference) return;
	auto audio = media::openCallAudio(local.cards, local.captureDevice, local.playbackDevice, local.captureWav,
	                                  local.playbackWav);
	conference->mixer->enter(std::move(audio.capture), std::move(audio.playback));
}

void LocalConferences::leave(int id) {
	if (Conference *conference = find(id)) conference->mixer->leave();
}

void LocalConferences::setMicrophoneMuted(int id, bool muted) {
	if (Conference *conference = find(id)) conference->mixer->setMicrophoneMuted(muted);
}

} // namespace vantrope::internal
