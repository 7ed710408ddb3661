#pragma once

#include <map>
#include <memory>
#include <set>

namespace vantrope {
class Conference;
class Core;
} // namespace vantrope

// The focus's video forwarder offers each member a stream of every other one's video: when
// someone joins or leaves a conference, each member that was already in gets a new offer (RFC
// 3264), once its call runs with no other change under way. The one who joins gets its offer with
// its joining. Runs where the core is iterated, at each turn.
class VideoRenewals {
public:
	void check(const std::shared_ptr<vantrope::Core> &core);

private:
	// Who was in each conference at the last turn, by call id.
	std::map<const vantrope::Conference *, std::set<int>> mMembers;
	// Calls whose offer still lacks the latest change.
	std::set<int> mStale;
};
