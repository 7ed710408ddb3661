#include "AdhocHost.h"

#include "AdhocRegistry.h"
#include "MixedConference.h"
#include "vantrope/Address.h"
#include "vantrope/CallParams.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"

using vantrope::Call;

namespace {
constexpr const char *kPrefix = "adhoc-";

std::string calledUser(const Call &call) {
	const auto to = call.getToAddress();
	return to ? to->getUsername() : std::string();
}
} // namespace

AdhocHost::AdhocHost(AdhocRegistry &registry, MeetingHost::Changed changed) :
    mRegistry(registry), mChanged(std::move(changed)) {}

bool AdhocHost::owns(const Call &call) {
	// Meetings' calls only come in; the host calls out for ad-hoc conferences alone.
	return call.getDir() == Call::Dir::Outgoing || calledUser(call).rfind(kPrefix, 0) == 0;
}

void AdhocHost::onCallStateChanged(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<Call> &call,
                                   Call::State state, const std::string &) {
	if (!owns(*call)) return;
	if (state == Call::State::IncomingReceived) {
		const std::string user = calledUser(*call);
		// Over, or never allocated.
		if (!mRegistry.find(user)) {
			call->decline(vantrope::Reason::NotFound);
			return;
		}
		mCalls[call] = user;
		++mHosted[user].calls;
		call->acceptWithParams(core->createCallParams(call));
		return;
	}
	const auto found = mCalls.find(call);
	if (found == mCalls.end()) return;
	const std::string user = found->second;
	if (state == Call::State::StreamsRunning && !call->getConference()) {
		join(core, call, user);
		if (call->getDir() == Call::Dir::Incoming && !mHosted[user].dialled) dialOut(core, call, user);
	}
	if (state == Call::State::Released) {
		mCalls.erase(found);
		// The last one left: the conference is over.
		if (--mHosted[user].calls == 0) {
			mHosted.erase(user);
			mRegistry.remove(user);
		}
	}
	publish(user);
}

void AdhocHost::publish(const std::string &user) {
	std::vector<MeetingHost::Present> present;
	for (const auto &[call, of] : mCalls)
		if (of == user)
			if (auto one = MeetingHost::presentOf(*call)) present.push_back(std::move(*one));
	auto &published = mPublished[user];
	const bool over = !mRegistry.find(user);
	if (present == published && !over) return;
	published = present;
	mChanged(user, present);
	if (over) mPublished.erase(user);
}

void AdhocHost::join(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<Call> &call,
                     const std::string &user) {
	const auto allocated = mRegistry.find(user);
	joinMixed(core, mHosted[user].conference, allocated ? allocated->subject : std::string(), call);
}

// Everyone the creator listed, with video when the creator sends some.
void AdhocHost::dialOut(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<Call> &creator,
                        const std::string &user) {
	mHosted[user].dialled = true;
	const auto allocated = mRegistry.find(user);
	if (!allocated) return;
	const auto remote = creator->getRemoteParams();
	for (const auto &uri : allocated->invited) {
		const auto address = vantrope::Factory::get()->createAddress(uri);
		if (!address || (creator->getRemoteAddress() && address->weakEqual(creator->getRemoteAddress()))) continue;
		auto params = core->createCallParams(nullptr);
		params->enableVideo(remote && remote->videoEnabled());
		if (const auto call = core->inviteAddressWithParams(address, params)) {
			mCalls[call] = user;
			++mHosted[user].calls;
		}
	}
}
