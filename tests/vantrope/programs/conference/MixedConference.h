#pragma once

#include <memory>
#include <string>

#include "vantrope/Call.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Core.h"

// Puts `call` into `conference`, made first when none runs: the server mixes it without taking
// part itself. A call that finds no conference to join is hung up.
inline void joinMixed(const std::shared_ptr<vantrope::Core> &core, std::shared_ptr<vantrope::Conference> &conference,
                      const std::string &subject, const std::shared_ptr<vantrope::Call> &call) {
	if (!conference || conference->getState() != vantrope::Conference::State::Created) {
		auto params = core->createConferenceParams(nullptr);
		params->setSubject(subject);
		conference = core->createConferenceWithParams(params);
		if (!conference) {
			call->terminate();
			return;
		}
		// It neither speaks nor listens.
		conference->leave();
	}
	conference->addParticipant(call);
}
