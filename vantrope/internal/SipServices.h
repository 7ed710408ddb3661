#pragma once

#include <cstdint>
#include <memory>

#include "vantrope/call/CallSessions.h"
#include "vantrope/call/LocalConferences.h"
#include "vantrope/chat/FocusSignalling.h"
#include "vantrope/chat/SipMessaging.h"
#include "vantrope/conference/MeetingSignalling.h"
#include "vantrope/internal/EventSubscriber.h"
#include "vantrope/internal/OptionsResponder.h"
#include "vantrope/internal/SubscribeResponder.h"
#include "vantrope/presence/PresencePublisher.h"

namespace vantrope::internal {

class SipStack;

// What a core does on the SIP stack besides registering: calls, instant
// messages, presence publication, voicemail and presence subscriptions and the OPTIONS and SUBSCRIBE answers.
// Made by the engine once the stack is open, used in the network thread only, and destroyed before
// the stack closes.
class SipServices {
public:
	struct Events {
		std::shared_ptr<CallEvents> calls;
		std::shared_ptr<MessageEvents> messages;
	};

	SipServices(SipStack &stack, const Events &events);
	~SipServices();
	SipServices(const SipServices &) = delete;
	SipServices &operator=(const SipServices &) = delete;

	// Starts taking requests. 0 or the first errno value met.
	int listen();
	// Ends the calls (BYE or CANCEL goes out for each), drops what is in flight and takes no more requests.
	void close();
	// How long a MESSAGE or PUBLISH waits for its answer.
	void setTransactionTimeout(uint32_t ms);

	CallSessions &calls() { return mCalls; }
	LocalConferences &conferences() { return mConferences; }
	SipMessaging &messages() { return mMessages; }
	// Group chat rooms at a conference focus, and their state (RFC 4575).
	FocusSignalling &focus() { return mFocus; }
	EventSubscriber &conferenceSubscriptions() { return mConferenceSubscriptions; }
	// The state of the servers' conferences our calls are in.
	EventSubscriber &focusSubscriptions() { return mFocusSubscriptions; }
	// Scheduled meetings at a conference server's factory.
	MeetingSignalling &meetings() { return mMeetings; }
	PresencePublisher &presence() { return mPresence; }
	// Where a conference server's test program serves conference state on this core's stack.
	SubscribeResponder &subscriptions() { return mSubscribe; }
	SipStack &stack() { return mStack; }
	EventSubscriber &mwi() { return mMwi; }
	// The presence of contacts (RFC 3856).
	EventSubscriber &presenceSubscriptions() { return mPresenceSubscriptions; }

private:
	SipStack &mStack;
	CallSessions mCalls;
	LocalConferences mConferences{mCalls};
	SipMessaging mMessages;
	FocusSignalling mFocus;
	MeetingSignalling mMeetings{mStack};
	EventSubscriber mConferenceSubscriptions;
	EventSubscriber mFocusSubscriptions;
	PresencePublisher mPresence;
	EventSubscriber mMwi;
	EventSubscriber mPresenceSubscriptions;
	OptionsResponder mOptions;
	SubscribeResponder mSubscribe;
};

} // namespace vantrope::internal
