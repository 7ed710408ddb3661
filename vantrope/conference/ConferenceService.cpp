/*
 * Keeps the conferences by id, both those created here and those a call leads into, and passes
 * events on to them. create opens one in the network's conference service or, when the account has
 * a factory, leaves it to the server. joinFocus runs when a call reaches a conference's focus: it
 * attaches the call to its conference or makes a new one, then subscribes to the focus.
 * Notifications come back by id through onFocusNotify, so a conference has to be in mConferences
 * before its subscription starts and is ignored once forget has removed it.
 */
#include "vantrope/conference/ConferenceService.h"

#include "vantrope/chat/ChatService.h"

#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/CallLog.h"
#include "vantrope/CallParams.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Core.h"
#include "vantrope/Participant.h"
#include "vantrope/call/CallMedia.h"
#include "vantrope/call/CallService.h"
#include "vantrope/chat/ConferenceWire.h"
#include "vantrope/conference/MeetingBook.h"
#include "vantrope/internal/AccountRegistry.h"
#include "vantrope/internal/ConferenceAccess.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/SipRoute.h"
#include "vantrope/internal/SipServices.h"

namespace vantrope::internal {

namespace {
constexpr uint32_t kFocusExpires = 600;
} // namespace

ConferenceService::ConferenceService(Core &core, AccountRegistry &accounts, MeetingBook &meetings, CallService &calls) :
    mCore(core), mAccounts(accounts), mMeetings(meetings), mCalls(calls),
    mFocusSubscriber(core, &SipServices::focusSubscriptions) {
	// The callback captures this service, so the call service must not invoke it after the service
	// is gone.
	mCalls.onFocusReached([this](const std::shared_ptr<Call> &call, const std::string &uri) { joinFocus(call, uri); });
}

ConferenceService::~ConferenceService() = default;

// A conference's current parameters are copied, so changing the result doesn't alter the
// conference. Without any, the result is a fresh set tied to the default account.
std::shared_ptr<ConferenceParams> ConferenceService::createParams(const std::shared_ptr<Conference> &conference) const {
	if (conference && conference->getCurrentParams())
		return std::make_shared<ConferenceParams>(*conference->getCurrentParams());
	auto params = std::make_shared<ConferenceParams>();
	params->setAccount(mAccounts.defaultAccount());
	return params;
}

// Returns null when the conference is refused or the core is not running; no id is used up and
// nothing is stored in those cases.
std::shared_ptr<Conference> ConferenceService::create(const std::shared_ptr<const ConferenceParams> &params) {
	const auto account = params && params->getAccount() ? params->getAccount() : mAccounts.defaultAccount();
	// A chat room kept on a server cannot be reached from here.
	if (params && params->getChatParams() &&
	    params->getChatParams()->getBackend() == ChatParams::Backend::ServerBased) {
		logWarning("Core: chat rooms on a server are not supported; the conference cannot be created");
		return nullptr;
	}
	// With a factory, the server creates and mixes it once participants are invited.
	const auto factory =
	    account && account->getParams() ? account->getParams()->getAudioVideoConferenceFactoryAddress() : nullptr;
	if (mCore.getGlobalState() != GlobalState::On || !mCore.engine()) return nullptr;
	// The settings forced below go into a copy; the caller's parameters keep what was asked for.
	auto current = params ? std::make_shared<ConferenceParams>(*params) : createParams(nullptr);
	// What a conference mixed here gives: sound, video as asked (passed on where the calls carry
	// it), no chat room, and no protection from end to end (each call is protected, or not, on its own).
	// A factory's server gives the conversation asked for.
	current->enableAudio(true);
	if (!factory) current->enableChat(false);
	current->setSecurityLevel(Conference::SecurityLevel::None);
	current->setAccount(account);
	// The route's sender address is the fallback for when the account has no identity address of
	// its own.
	auto me = Address::create(mAccounts.routeFor(account, "").fromUri);
	if (me && account && account->getParams() && account->getParams()->getIdentityAddress())
		me = account->getParams()->getIdentityAddress()->clone();
	// joinFocus draws from the same counter, so a conference mixed here and one followed at a
	// server never share an id in the map.
	const int id = mNextId++;
	auto conference = std::make_shared<Conference>(mCore.shared_from_this(), id, current,
	                                               std::make_shared<Participant>(me, true, Participant::Role::Speaker));
	// Stored before anything is opened, so that an event naming this id can find its conference.
	mConferences[id] = conference;
	if (factory) {
		ConferenceAccess::createAt(*conference, factory);
	} else {
		const auto local = localMedia(nullptr, nullptr);
		// The id and the media settings are captured by value because the task runs later, on the
		// network side. The id is what ties the network's conference to the one in the map.
		mCore.runInNetwork([id, local](SipServices &services) { services.conferences().open(id, local); });
	}
	ConferenceAccess::announceCreated(*conference);
	return conference;
}

// Video is enabled in both directions; null devices are passed on as they are.
std::shared_ptr<CallParams> ConferenceService::localParams(const std::shared_ptr<AudioDevice> &input,
                                                           const std::shared_ptr<AudioDevice> &output) {
	auto params = std::make_shared<CallParams>();
	params->setInputAudioDevice(input);
	params->setOutputAudioDevice(output);
	params->enableVideo(true);
	params->enableCamera(true);
	params->setVideoDirection(MediaDirection::SendRecv);
	return params;
}

CallMedia ConferenceService::localMedia(const std::shared_ptr<AudioDevice> &input,
                                        const std::shared_ptr<AudioDevice> &output) {
	return mCalls.media(*localParams(input, output));
}

std::shared_ptr<Call> ConferenceService::callFactory(const std::shared_ptr<const Address> &factory,
                                                     const std::shared_ptr<const CallParams> &params,
                                                     const std::vector<std::string> &recipients) {
	return mCalls.invite(factory, params, recipients);
}

// The list is a snapshot: the caller can end conferences while walking it without disturbing the
// map.
std::list<std::shared_ptr<Conference>> ConferenceService::list() const {
	std::list<std::shared_ptr<Conference>> conferences;
	for (const auto &[id, conference] : mConferences)
		conferences.push_back(conference);
	return conferences;
}

// A report for a conference already forgotten finds no entry and is dropped.
void ConferenceService::onSpeakers(int id, const std::vector<int> &speaking, int activeSpeaker) {
	const auto found = mConferences.find(id);
	if (found != mConferences.end()) ConferenceAccess::speakers(*found->second, speaking, activeSpeaker);
}

// Two ways lead here. A call that already has a conference keeps it, with its id and its earlier
// announcement; any other call gets a new conference, in which we start without admin rights. Both
// end by following the focus.
std::shared_ptr<Conference> ConferenceService::joinFocus(const std::shared_ptr<Call> &call, const std::string &uri) {
	auto address = Address::create(uri);
	if (!call || !address || mCore.getGlobalState() != GlobalState::On) return nullptr;
	const auto local = call->getCallLog() ? call->getCallLog()->getLocalAddress() : nullptr;
	// The account is found from the address the call was made with, which need not belong to the
	// default account.
	const auto account = mAccounts.accountFor(local);
	// Our call to a factory: the conference it created is the one the server now tells of.
	auto conference = call->getConference();
	if (conference) {
		// When the conference doesn't accept this focus, no subscription is started and its entry
		// stays in the map.
		if (!ConferenceAccess::followFocus(*conference, call, address)) return nullptr;
		follow(ConferenceAccess::id(*conference), account, *call, *address);
		return conference;
	}
	auto params = createParams(nullptr);
	params->setAccount(account);
	params->enableAudio(true);
	params->enableVideo(call->getParams()->videoEnabled());
	// Each call to the server is protected, or not, on its own.
	params->setSecurityLevel(Conference::SecurityLevel::None);
	// A meeting we know of names it until the server does; a meeting scheduled at a server has its
	// conversation there, as has a conference whose conversation already brought us in.
	const auto meeting = mMeetings.find(address);
	if (meeting) params->setSubject(meeting->getSubject());
	// Either one is enough: a known meeting turns chat on even before a conversation exists, and
	// an existing conversation does so without a meeting.
	params->enableChat(meeting || mMeetings.conversation(address, local));
	const int id = mNextId++;
	conference = std::make_shared<Conference>(
	    mCore.shared_from_this(), id, params,
	    std::make_shared<Participant>(local ? local->clone() : nullptr, false, Participant::Role::Speaker));
	mConferences[id] = conference;
	// The call and address are attached before the announcement, so listeners hear of a conference
	// that already has its focus.
	ConferenceAccess::followFocus(*conference, call, address);
	ConferenceAccess::announceCreated(*conference);
	follow(id, account, *call, *address);
	return conference;
}

void ConferenceService::follow(int id, const std::shared_ptr<Account> &account, const Call &call,
                               const Address &address) {
	// Marks the id as having a subscription, which forget later uses to decide whether there is
	// one to end.
	mFollowed.insert(id);
	// The handler captures the id and not the conference, so the subscription doesn't keep it
	// alive; each notification looks it up again.
	mFocusSubscriber.subscribe(id, mAccounts.routeFor(account, address.asStringUriOnly()), kFocusExpires,
	                           [this, id](const std::string &body) { onFocusNotify(id, body); });
	logMessage("Core: call " + call.getCallId() + " is in the conference of " + address.asStringUriOnly());
}

void ConferenceService::onFocusNotify(int id, const std::string &body) {
	const auto found = mConferences.find(id);
	if (found == mConferences.end()) return;
	wire::ConferenceState state;
	// A body that can't be parsed changes nothing: the conference keeps the last state applied.
	if (!wire::parseConferenceInfo(body, state)) {
		logWarning("Core: a conference state that is not well formed was refused");
		return;
	}
	ConferenceAccess::applyState(*found->second, state);
}

void ConferenceService::forget(int id) {
	mConferences.erase(id);
	// Erasing from the set gives 1 for a followed conference and 0 for one that never was, such as
	// one mixed here, so unsubscribe runs only where follow has run, and once. An unknown id is
	// harmless.
	if (mFollowed.erase(id)) mFocusSubscriber.unsubscribe(id);
}

void ConferenceService::endAtStop() {
	// A copy: each one that ends lets go of its place.
	auto conferences = mConferences;
	// The copy also holds a reference to each conference, so one that is dropped from the map
	// while ending stays alive until the loop is done.
	for (const auto &[id, conference] : conferences)
		ConferenceAccess::end(*conference);
}

} // namespace vantrope::internal
