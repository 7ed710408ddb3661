#pragma once

#include <memory>

#include "ParticipantRequests.h"

class AdhocHost;
class ConferenceRoster;
class MeetingHost;
namespace vantrope {
class Core;
}

// Carries out what an admin of a conference asked and the focus accepted, where the host's core is
// iterated: calls the one named in, ends that one's call, or tells everyone of a change of rights,
// through the host of that conference (a meeting's or an ad-hoc one's).
class ParticipantControl {
public:
	ParticipantControl(ConferenceRoster &roster, MeetingHost &meetings, AdhocHost &adhoc);

	void act(const std::shared_ptr<vantrope::Core> &core, const ParticipantRequests::Request &request);

private:
	ConferenceRoster &mRoster;
	MeetingHost &mMeetings;
	AdhocHost &mAdhoc;
};
