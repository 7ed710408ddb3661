/*
 * Compares each conference's members with those of the last turn and, when the set changed, makes
 * those who stayed a new offer, trying again at later turns until update succeeds.
 */
#include "VideoRenewals.h"

#include "vantrope/Call.h"
#include "vantrope/Conference.h"
#include "vantrope/Core.h"
#include "vantrope/internal/CallAccess.h"

void VideoRenewals::check(const std::shared_ptr<vantrope::Core> &core) {
	std::map<const vantrope::Conference *, std::set<int>> members;
	std::map<int, std::shared_ptr<vantrope::Call>> calls;
	for (const auto &call : core->getCalls()) {
		const auto conference = call->getConference();
		if (!conference || conference->getState() != vantrope::Conference::State::Created) continue;
		const int id = vantrope::internal::CallAccess::id(*call);
		members[conference.get()].insert(id);
		calls[id] = call;
	}
	for (const auto &[conference, now] : members) {
		const auto before = mMembers.find(conference);
		if (before == mMembers.end() || before->second == now) continue;
		// From {1, 2} to {1, 2, 3}, calls 1 and 2 become stale, but not 3.
		for (const int id : now)
			if (before->second.count(id)) mStale.insert(id);
	}
	mMembers = std::move(members);
	for (auto it = mStale.begin(); it != mStale.end();) {
		const auto found = calls.find(*it);
		// Ended, or no longer in a running conference: nothing is left to renew.
		if (found == calls.end()) {
			it = mStale.erase(it);
			continue;
		}
		const bool renewed =
		    found->second->getState() == vantrope::Call::State::StreamsRunning && found->second->update(nullptr) == 0;
		it = renewed ? mStale.erase(it) : std::next(it);
	}
}
