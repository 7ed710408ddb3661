#pragma once

#include <map>
#include <memory>
#include <set>

#include "vantrope/call/CallMedia.h"

namespace vantrope::media {
class ConferenceMixer;
}

namespace vantrope::internal {

class CallSessions;

// The mixers of the core's local conferences, by the core's conference id, and
// the calls that take part in each. Network thread only; owned with the sessions.
class LocalConferences {
public:
	explicit LocalConferences(CallSessions &sessions);
	~LocalConferences();
	LocalConferences(const LocalConferences &) = delete;
	LocalConferences &operator=(const LocalConferences &) = delete;

	// A mixer with the local user in, on the devices `local` names.
	void open(int id, const CallMedia &local);
	// Its calls go back to their own sound cards; the local user's devices close.
	void close(int id);
	void add(int id, int callId);
	// The call goes back to its own sound cards (if it still runs).
	void remove(int callId);
	// The local user takes part again, on these devices, or steps out.
	void enter(int id, const CallMedia &local);
	void leave(int id);
	void setMicrophoneMuted(int id, bool muted);

private:
	struct Conference {
		std::shared_ptr<media::ConferenceMixer> mixer;
		std::set<int> calls;
	};
	Conference *find(int id);

	CallSessions &mSessions;
	std::map<int, Conference> mConferences;
};

} // namespace vantrope::internal
