// The local conferences of a core: made here, mixed in the network thread.
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/CallParams.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/Participant.h"
#include "vantrope/call/CallMedia.h"
#include "vantrope/internal/Engine.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipRoute.h"
#include "vantrope/internal/SipServices.h"

namespace vantrope {

std::shared_ptr<ConferenceParams> Core::createConferenceParams(const std::shared_ptr<Conference> &conference) const {
	if (conference && conference->getCurrentParams())
		return std::make_shared<ConferenceParams>(*conference->getCurrentParams());
	auto params = std::make_shared<ConferenceParams>();
	params->setAccount(getDefaultAccount());
	return params;
}

std::shared_ptr<Conference> Core::createConferenceWithParams(const std::shared_ptr<const ConferenceParams> &params) {
	const auto account = params && params->getAccount() ? params->getAccount() : getDefaultAccount();
	// A conference factory to call, or a chat room kept on a server: neither is reachable from here.
	const bool onServer =
	    (account && account->getParams() && account->getParams()->getAudioVideoConferenceFactoryAddress()) ||
	    (params && params->getChatParams() &&
	     params->getChatParams()->getBackend() == ChatParams::Backend::ServerBased);
	if (onServer) {
		internal::logWarning("Core: conferences on a server are not supported; the conference cannot be created");
		return nullptr;
	}
	if (mState != GlobalState::On || !mEngine) return nullptr;
	auto current = params ? std::make_shared<ConferenceParams>(*params) : createConferenceParams(nullptr);
	// What a conference mixed here gives: sound, no chat room, and no protection from end to end
	// (each call is protected, or not, on its own).
	current->enableAudio(true);
	current->enableVideo(false);
	current->enableChat(false);
	current->setSecurityLevel(Conference::SecurityLevel::None);
	current->setAccount(account);
	auto me = Address::create(routeFor(account, "").fromUri);
	if (me && account && account->getParams() && account->getParams()->getIdentityAddress())
		me = account->getParams()->getIdentityAddress()->clone();
	const int id = mNextConferenceId++;
	auto conference = std::make_shared<Conference>(shared_from_this(), id, current,
	                                               std::make_shared<Participant>(me, true, Participant::Role::Speaker));
	mConferences[id] = conference;
	const auto local = callMedia(CallParams());
	runInNetwork([id, local](internal::SipServices &services) { services.conferences().open(id, local); });
	conference->setState(Conference::State::Created);
	return conference;
}

std::list<std::shared_ptr<Conference>> Core::getConferences() const {
	std::list<std::shared_ptr<Conference>> conferences;
	for (const auto &[id, conference] : mConferences)
		conferences.push_back(conference);
	return conferences;
}

void Core::endConferencesAtStop() {
	// Their calls are over; any left without one ends too.
	auto conferences = mConferences;
	for (const auto &[id, conference] : conferences)
		conference->end();
}

} // namespace vantrope
