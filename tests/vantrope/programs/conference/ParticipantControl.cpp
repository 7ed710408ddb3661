/*
 * Passes each accepted request to the host its conference belongs to, ad-hoc or meeting, except a
 * removal, which ends the calls on the core directly.
 */
#include "ParticipantControl.h"

#include "AdhocHost.h"
#include "ConferenceRoster.h"
#include "MeetingHost.h"
#include "vantrope/Call.h"
#include "vantrope/Core.h"
#include "vantrope/internal/CallAccess.h"

ParticipantControl::ParticipantControl(ConferenceRoster &roster, MeetingHost &meetings, AdhocHost &adhoc) :
    mRoster(roster), mMeetings(meetings), mAdhoc(adhoc) {}

void ParticipantControl::act(const std::shared_ptr<vantrope::Core> &core, const ParticipantRequests::Request &request) {
	using Kind = ParticipantRequests::Request::Kind;
	const bool adhoc = AdhocHost::isAdhoc(request.conference);
	switch (request.kind) {
	case Kind::Add:
		// One already in is not called again.
		if (mRoster.isIn(request.conference, request.target)) break;
		if (adhoc)
			mAdhoc.callIn(core, request.conference, request.target);
		else
			mMeetings.callIn(core, request.conference, request.target);
		break;
	case Kind::Remove:
		// Its calls end; the others hear of it as of anyone who leaves.
		for (const auto &call : core->getCalls()) {
			// Goes through all calls, since one person may be in from several devices: each one
			// seated in this conference under that address ends, while their calls elsewhere go
			// on.
			const auto seat = mRoster.seatOf(vantrope::internal::CallAccess::id(*call));
			if (seat && seat->conference == request.conference && ConferenceRoster::same(seat->uri, request.target))
				call->terminate();
		}
		break;
	// ParticipantRequests has already set the right in the roster; here it is only announced.
	case Kind::Rights:
		if (adhoc)
			mAdhoc.publish(request.conference);
		else
			mMeetings.publish(core, request.conference);
		break;
	}
}
