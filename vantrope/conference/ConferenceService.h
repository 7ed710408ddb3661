#pragma once

#include <list>
#include <map>
#include <memory>

namespace vantrope {
class Conference;
class ConferenceParams;
class Core;
} // namespace vantrope

namespace vantrope::internal {

// The local conferences of a core: made here, mixed in the network thread.
class ConferenceService {
public:
	explicit ConferenceService(Core &core);
	~ConferenceService();

	// A copy of the conference's current parameters, or new ones on the default account.
	std::shared_ptr<ConferenceParams> createParams(const std::shared_ptr<Conference> &conference) const;
	// The local user in; null for a conference on a server, which is not supported.
	std::shared_ptr<Conference> create(const std::shared_ptr<const ConferenceParams> &params);
	std::list<std::shared_ptr<Conference>> list() const;
	// A conference that ended lets go of its place.
	void forget(int id) { mConferences.erase(id); }
	// At stop(): their calls are over; any left without one ends too.
	void endAtStop();

private:
	Core &mCore;
	std::map<int, std::shared_ptr<Conference>> mConferences;
	int mNextId = 1;
};

} // namespace vantrope::internal
