/*
 * Drives each ad-hoc conference from the state changes of its calls: an incoming call is seated
 * and answered, mixed once its streams run, and the first one to get there sets off the calls to
 * those invited. mCalls ties a call to its conference and mHosted counts the calls, so an entry
 * added to or erased from one must change the other. The release that brings the count to zero
 * removes the registry entry, and publish takes that absence as the sign that the conference is
 * over.
 */
#include "AdhocHost.h"

#include "AdhocRegistry.h"
#include "ConferenceRoster.h"
#include "FocusDialler.h"
#include "MixedConference.h"
#include "vantrope/Address.h"
#include "vantrope/CallParams.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"

using vantrope::Call;

namespace {
// Must stay the prefix AdhocRelay::take puts before its number, or the host no longer recognises
// the relay's addresses.
constexpr const char *kPrefix = "adhoc-";

std::string calledUser(const Call &call) {
	const auto to = call.getToAddress();
	return to ? to->getUsername() : std::string();
}
} // namespace

AdhocHost::AdhocHost(AdhocRegistry &registry, ConferenceRoster &roster, FocusDialler &dialler,
                     MeetingHost::Changed changed) :
    mRegistry(registry),
    mRoster(roster), mDialler(dialler), mChanged(std::move(changed)) {}

bool AdhocHost::isAdhoc(const std::string &user) {
	// Looks at position 0 only: "adhoc-3" matches, "my-adhoc-3" does not.
	return user.rfind(kPrefix, 0) == 0;
}

// An incoming call is judged by the address it called, since it is asked about before mCalls holds
// it. A placed call has the invited person as its To address, so only its entry in mCalls tells.
bool AdhocHost::owns(const Call &call) const {
	if (call.getDir() == Call::Dir::Incoming) return isAdhoc(calledUser(call));
	return std::any_of(mCalls.begin(), mCalls.end(), [&](const auto &held) { return held.first.get() == &call; });
}

void AdhocHost::onCallStateChanged(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<Call> &call,
                                   Call::State state, const std::string &) {
	if (!owns(*call)) return;
	if (state == Call::State::IncomingReceived) {
		const std::string user = calledUser(*call);
		// Over, or never allocated.
		if (!mRegistry.find(user)) {
			// A refused call never enters mCalls, so its later states stop at the lookup below and
			// leave the counts alone.
			call->decline(vantrope::Reason::NotFound);
			return;
		}
		mCalls[call] = user;
		++mHosted[user].calls;
		// The one who created it at the factory.
		if (const auto remote = call->getRemoteAddress()) {
			mRoster.seat(vantrope::internal::CallAccess::id(*call), user, remote->asStringUriOnly());
			mRoster.setAdmin(user, remote->asStringUriOnly(), true);
		}
		call->acceptWithParams(core->createCallParams(call));
		return;
	}
	const auto found = mCalls.find(call);
	if (found == mCalls.end()) return;
	// A copy, because erasing the entry below would destroy the string that publish still needs.
	const std::string user = found->second;
	if (state == Call::State::StreamsRunning && !call->getConference()) {
		join(core, call, user);
		if (call->getDir() == Call::Dir::Incoming && !mHosted[user].dialled) dialOut(core, call, user);
	}
	if (state == Call::State::Released) {
		mRoster.unseat(vantrope::internal::CallAccess::id(*call));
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
			if (auto one = MeetingHost::presentOf(*call)) {
				one->admin = mRoster.isAdmin(user, one->uri);
				present.push_back(std::move(*one));
			}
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
	// Set before anything can fail, so the list is dialled once per conference even if streams
	// restart.
	mHosted[user].dialled = true;
	const auto allocated = mRegistry.find(user);
	if (!allocated) return;
	const auto remote = creator->getRemoteParams();
	for (const auto &uri : allocated->invited) {
		const auto address = vantrope::Factory::get()->createAddress(uri);
		// Skips an address that does not parse, and the creator, who is in already.
		if (!address || (creator->getRemoteAddress() && address->weakEqual(creator->getRemoteAddress()))) continue;
		place(core, user, uri, remote && remote->videoEnabled());
	}
}

void AdhocHost::callIn(const std::shared_ptr<vantrope::Core> &core, const std::string &user, const std::string &uri) {
	if (mRegistry.find(user)) place(core, user, uri, true);
}

void AdhocHost::place(const std::shared_ptr<vantrope::Core> &core, const std::string &user, const std::string &uri,
                      bool video) {
	if (const auto call = mDialler.call(core, user, uri, video)) {
		mCalls[call] = user;
		++mHosted[user].calls;
	}
}
