#include "MeetingHost.h"

#include "MeetingRegistry.h"
#include "MixedConference.h"
#include "vantrope/Address.h"
#include "vantrope/CallParams.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Core.h"

using vantrope::Call;

namespace {
bool isOver(Call::State state) {
	return state == Call::State::End || state == Call::State::Released || state == Call::State::Error;
}
} // namespace

MeetingHost::MeetingHost(const MeetingRegistry &registry, Changed changed, Elsewhere elsewhere) :
    mRegistry(registry), mChanged(std::move(changed)), mElsewhere(std::move(elsewhere)) {}

std::string MeetingHost::meetingOf(const Call &call) {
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
		call->acceptWithParams(core->createCallParams(call));
		return;
	}
	// Joins once its media runs; a call left alone by a conference that ended runs again and joins anew.
	if (state == Call::State::StreamsRunning && !call->getConference()) join(core, call);
	publish(core, user);
}

void MeetingHost::join(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<Call> &call) {
	const std::string user = meetingOf(*call);
	const auto subject = mRegistry.find(user);
	if (!subject) {
		call->terminate();
		return;
	}
	joinMixed(core, mConferences[user], *subject, call);
}

void MeetingHost::publish(const std::shared_ptr<vantrope::Core> &core, const std::string &user) {
	if (user.empty()) return;
	std::vector<Present> present;
	for (const auto &call : core->getCalls()) {
		if (meetingOf(*call) != user || isOver(call->getState()) || call->getState() == Call::State::IncomingReceived)
			continue;
		const auto remote = call->getRemoteAddress();
		if (remote) present.push_back({remote->asStringUriOnly(), remote->getDisplayName()});
	}
	auto &published = mPublished[user];
	const auto same = [](const Present &a, const Present &b) {
		return a.uri == b.uri && a.displayName == b.displayName;
	};
	if (std::equal(present.begin(), present.end(), published.begin(), published.end(), same)) return;
	published = present;
	mChanged(user, present);
}

void MeetingHost::sweep(const std::shared_ptr<vantrope::Core> &core) {
	for (const auto &call : core->getCalls()) {
		if (mElsewhere && mElsewhere(*call)) continue;
		const std::string user = meetingOf(*call);
		if (!isOver(call->getState()) && !mRegistry.find(user)) call->terminate();
	}
	for (auto it = mConferences.begin(); it != mConferences.end();) {
		if (!mRegistry.find(it->first) || it->second->getState() != vantrope::Conference::State::Created)
			it = mConferences.erase(it);
		else
			++it;
	}
}
