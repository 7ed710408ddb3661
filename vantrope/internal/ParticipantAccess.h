#pragma once

#include <ctime>
#include <list>
#include <memory>

#include "vantrope/Participant.h"

namespace vantrope::internal {

// What chat rooms and conferences ask of their participants; each one told by its room or conference.
struct ParticipantAccess {
	static void setAdmin(Participant &participant, bool admin) { participant.mAdmin = admin; }
	// A member read back from the store joined when it was kept.
	static void joinedAt(Participant &participant, time_t time) { participant.mCreated = time; }
	static void setSecurityLevel(Participant &participant, SecurityLevel level) { participant.mSecurity = level; }
	// Its devices, without a copy.
	static const std::list<std::shared_ptr<ParticipantDevice>> &devices(const Participant &participant) {
		return participant.mDevices;
	}
	static void setDevices(Participant &participant, std::list<std::shared_ptr<ParticipantDevice>> devices) {
		participant.mDevices = std::move(devices);
	}
};

} // namespace vantrope::internal
