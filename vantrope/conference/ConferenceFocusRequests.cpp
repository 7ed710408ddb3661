// A server's conference: what the local user asks of its focus, and its own rights there.
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/Conference.h"
#include "vantrope/Core.h"
#include "vantrope/Participant.h"
#include "vantrope/call/CallSession.h"
#include "vantrope/chat/ChatWire.h"
#include "vantrope/internal/CallAccess.h"
#include "vantrope/internal/CoreQueueRelay.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/ParticipantAccess.h"

namespace vantrope {

// A return of 0 means only that the request was queued. A refusal comes later through
// onOperationFailed, while -1 means that nothing was asked.
int Conference::askFocus(const std::shared_ptr<const Address> &who, const std::string &param) {
	const auto core = mCore.lock();
	// Only once the focus answered is there a dialog with it to ask in.
	if (!core || !mRemote || !mAddress || !mFocusCall || mState != State::Created || !who || !who->isValid()) return -1;
	// The cleaning below works on a clone, so the caller's address keeps its display name and
	// headers.
	auto target = who->clone();
	target->setDisplayName("");
	target->removeHeaders();
	std::string uri = target->asStringUriOnly();
	// The parameter goes inside the angle brackets, where it belongs to the URI and not to the
	// header: sip:a@b with x=1 becomes sip:a@b;x=1.
	if (!param.empty()) uri += ";" + param;
	const std::string referTo = "<" + internal::wire::headerValue(uri) + ">";
	internal::logMessage("Conference: asking the focus of " + mAddress->asStringUriOnly() + " for " + uri);
	const internal::CoreQueueRelay relay(core, core->getEventQueue());
	// Held weakly, so a request still waiting for its answer doesn't keep the conference alive.
	const std::weak_ptr<Conference> weak = weak_from_this();
	core->runInSession(internal::CallAccess::id(*mFocusCall), [referTo, relay, weak](internal::CallSession &session) {
		session.referToFocus(referTo, [relay, weak, referTo](int status) {
			if (status >= 200 && status < 300) return;
			relay.post([weak, referTo, status](Core &) {
				const auto self = weak.lock();
				// The conference may have ended between the answer and this task; a late refusal
				// is then dropped.
				if (!self || self->mState != State::Created) return;
				internal::logWarning("Conference: the focus refused " + referTo + ": " + std::to_string(status));
				self->mListeners.notify([&](ConferenceListener &listener) { listener.onOperationFailed(self); });
			});
		});
	});
	return 0;
}

void Conference::applyOwnRole(bool admin) {
	if (!mMe || mMe->isAdmin() == admin) return;
	// The role is stored before listeners are told, so one that reads it from the participant sees
	// the new value.
	internal::ParticipantAccess::setAdmin(*mMe, admin);
	tell([](const std::shared_ptr<Conference> &self) {
		self->mListeners.notify(
		    [&](ConferenceListener &listener) { listener.onParticipantAdminStatusChanged(self, self->mMe); });
	});
}

} // namespace vantrope
