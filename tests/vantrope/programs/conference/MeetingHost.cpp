/*
 * Answers calls to registered meetings, mixes each one once its streams run, and reports who is
 * present whenever that list changes. The roster's seat ties a call to its meeting, so it is taken
 * before the call is accepted and given up at Released. Calls that mElsewhere claims are passed
 * over throughout. sweep brings calls and conferences back in line with the registry after a
 * meeting is cancelled, so it has to be run from outside, where the core is iterated.
 */
#include "MeetingHost.h"

#include "ConferenceRoster.h"
#include "FocusDialler.h"
#include "MeetingRegistry.h"
#include "MixedConference.h"
#include "vantrope/Address.h"
#include "vantrope/CallParams.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Core.h"
#include "vantrope/internal/CallAccess.h"
#include "vantrope/media/ConferenceVideo.h"

using vantrope::Call;

namespace {
bool isOver(Call::State state) {
	return state == Call::State::End || state == Call::State::Released || state == Call::State::Error;
}

// Whatever no test names, such as an incoming call accepted but not yet streaming, is reported as
// dialing-in.
std::string statusOf(Call::State state) {
	if (state == Call::State::StreamsRunning || state == Call::State::Updating || state == Call::State::UpdatedByRemote)
		return "connected";
	if (state == Call::State::PausedByRemote || state == Call::State::Paused) return "on-hold";
	// One the server calls in rings (RFC 4575 §5.7.2).
	if (state == Call::State::OutgoingRinging || state == Call::State::OutgoingEarlyMedia) return "alerting";
	if (state == Call::State::OutgoingInit || state == Call::State::OutgoingProgress) return "dialing-out";
	return "dialing-in";
}

// The call's parameters describe the server's side, so the one-way directions are swapped for the
// participant. The result is empty without video or when its direction is none of the three.
std::string videoOf(const Call &call) {
	const auto params = call.getCurrentParams();
	if (!params || !params->videoEnabled()) return {};
	switch (params->getVideoDirection()) {
	case vantrope::MediaDirection::SendOnly:
		return "recvonly"; // as the participant sees it
	case vantrope::MediaDirection::RecvOnly:
		return "sendonly";
	case vantrope::MediaDirection::SendRecv:
		return "sendrecv";
	default:
		return {};
	}
}
} // namespace

MeetingHost::MeetingHost(const MeetingRegistry &registry, ConferenceRoster &roster, FocusDialler &dialler,
                         Changed changed, Elsewhere elsewhere) :
    mRegistry(registry),
    mRoster(roster), mDialler(dialler), mChanged(std::move(changed)), mElsewhere(std::move(elsewhere)) {}

// The seat comes first because a call the server placed has the invited person as its To address,
// not the meeting. Without a seat, as when an incoming call has just arrived, the called address
// decides.
std::string MeetingHost::meetingOf(const Call &call) const {
	if (const auto seat = mRoster.seatOf(vantrope::internal::CallAccess::id(call))) return seat->conference;
	const auto to = call.getToAddress();
	return to ? to->getUsername() : std::string();
}

void MeetingHost::onCallStateChanged(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<Call> &call,
                                     Call::State state, const std::string &) {
	if (mElsewhere && mElsewhere(*call)) return;
	const std::string user = meetingOf(*call);
	if (state == Call::State::IncomingReceived) {
		// Rejected at the door: no meeting of that address, or one cancelled since.
		if (!mRegistry.find(user)) {
			call->decline(vantrope::Reason::NotFound);
			return;
		}
		if (const auto remote = call->getRemoteAddress())
			mRoster.seat(vantrope::internal::CallAccess::id(*call), user, remote->asStringUriOnly());
		call->acceptWithParams(core->createCallParams(call));
		return;
	}
	// Joins once its media runs; a call left alone by a conference that ended runs again and joins anew.
	if (state == Call::State::StreamsRunning && !call->getConference()) join(core, call);
	publish(core, user);
	// Released rather than End or Error, so that in those states a placed call is still traced to
	// its meeting by its seat.
	if (state == Call::State::Released) mRoster.unseat(vantrope::internal::CallAccess::id(*call));
}

void MeetingHost::callIn(const std::shared_ptr<vantrope::Core> &core, const std::string &user, const std::string &uri) {
	// The returned call is not kept: the dialler has seated it, so its state changes lead back to
	// the meeting and join it like an incoming one.
	if (mRegistry.find(user)) mDialler.call(core, user, uri, true);
}

void MeetingHost::join(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<Call> &call) {
	const std::string user = meetingOf(*call);
	const auto subject = mRegistry.find(user);
	// The meeting may have been cancelled between answering the call and its media running.
	if (!subject) {
		call->terminate();
		return;
	}
	joinMixed(core, mConferences[user], *subject, call);
}

std::optional<MeetingHost::Present> MeetingHost::presentOf(const Call &call) {
	const auto remote = call.getRemoteAddress();
	// A call still in IncomingReceived has not been admitted yet and may be declined, so it is not
	// shown as present.
	if (!remote || isOver(call.getState()) || call.getState() == Call::State::IncomingReceived) return std::nullopt;
	return Present{remote->asStringUriOnly(),
	               remote->getDisplayName(),
	               call.getRemoteContact(),
	               statusOf(call.getState()),
	               videoOf(call),
	               vantrope::media::ConferenceVideo::sourceOf(vantrope::internal::CallAccess::id(call))};
}

void MeetingHost::publish(const std::shared_ptr<vantrope::Core> &core, const std::string &user) {
	if (user.empty()) return;
	std::vector<Present> present;
	for (const auto &call : core->getCalls())
		if (meetingOf(*call) == user && !(mElsewhere && mElsewhere(*call)))
			if (auto one = presentOf(*call)) {
				// Filled in here because presentOf is static and has no roster to ask.
				one->admin = mRoster.isAdmin(user, one->uri);
				present.push_back(std::move(*one));
			}
	auto &published = mPublished[user];
	// A user never published compares as an empty list, so a declined call to an unknown meeting
	// reports nothing.
	if (present == published) return;
	// Recorded before the callback, so a publish made from within it compares with the new list
	// and does not report it twice.
	published = present;
	mChanged(user, present);
}

void MeetingHost::sweep(const std::shared_ptr<vantrope::Core> &core) {
	for (const auto &call : core->getCalls()) {
		if (mElsewhere && mElsewhere(*call)) continue;
		const std::string user = meetingOf(*call);
		// Calls already over are left alone; the others end when their meeting is gone from the
		// registry.
		if (!isOver(call->getState()) && !mRegistry.find(user)) call->terminate();
	}
	for (auto it = mConferences.begin(); it != mConferences.end();) {
		// A conference that has left the Created state is dropped too, so the next call to join
		// starts from an empty entry. erase returns the following iterator, which keeps the loop
		// valid.
		if (!mRegistry.find(it->first) || it->second->getState() != vantrope::Conference::State::Created)
			it = mConferences.erase(it);
		else
			++it;
	}
}
