#pragma once

#include <list>
#include <map>
#include <memory>
#include <vector>

namespace vantrope {
class AudioDevice;
class CallParams;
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
	// The local user in, or one a factory creates (Conference); null for a chat room kept on a server.
	std::shared_ptr<Conference> create(const std::shared_ptr<const ConferenceParams> &params);
	std::list<std::shared_ptr<Conference>> list() const;
	// What the local user takes part with: these sound devices (null: the core's) and the core's camera.
	static std::shared_ptr<CallParams> localParams(const std::shared_ptr<AudioDevice> &input,
	                                               const std::shared_ptr<AudioDevice> &output);
	// Who speaks in conference `id` now, by call id, and who has the floor: its devices are told.
	void onSpeakers(int id, const std::vector<int> &speaking, int activeSpeaker);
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
