/*
 * Builds the services on one shared stack and starts and stops them in a fixed order. listen()
 * gives the focus the socket of the calls and the calls a pointer to the focus; close() takes that
 * pointer back.
 */
#include "vantrope/internal/SipServices.h"

#include "vantrope/internal/SipStack.h"

namespace vantrope::internal {

SipServices::SipServices(SipStack &stack, const Events &events) :
    mStack(stack), mCalls(stack, events.calls), mMessages(stack, events.messages), mFocus(stack, events.messages),
    mConferenceSubscriptions(stack, "conference", "application/conference-info+xml", "Conference"),
    mFocusSubscriptions(stack, "conference", "application/conference-info+xml", "Conference call"), mPresence(stack),
    mMwi(stack, "message-summary", "application/simple-message-summary", "Voicemail"),
    mPresenceSubscriptions(stack, "presence", "application/pidf+xml", "Presence"), mOptions(stack), mSubscribe(stack) {}

SipServices::~SipServices() {
	// An explicit close() may have run already, so each of its steps has to bear being repeated.
	close();
}

int SipServices::listen() {
	int error = mCalls.listen();
	mFocus.setSocket(mCalls.socket());
	mCalls.setFocus(&mFocus);
	// A failure does not stop the later services from starting; only the first error is kept for
	// the caller.
	if (const int messages = mMessages.listen(); !error) error = messages;
	if (const int options = mOptions.listen(); !error) error = options;
	if (const int subscribe = mSubscribe.listen(); !error) error = subscribe;
	// Last: the calls take the NOTIFYs of their transfers before the subscriptions see them.
	if (const int events = mStack.listenForEvents(); !error) error = events;
	return error;
}

void SipServices::close() {
	mFocus.close();
	mMeetings.close();
	// Done before the calls end, so that ending them cannot reach the closed focus through this
	// pointer.
	mCalls.setFocus(nullptr);
	mCalls.closeAll();
	mMessages.close();
	mOptions.close();
	mSubscribe.close();
	// Its subscriptions end while the stack still runs.
	mSubscribe.serve(nullptr);
}

void SipServices::setTransactionTimeout(uint32_t ms) {
	mMessages.setTransactionTimeout(ms);
	mPresence.setTransactionTimeout(ms);
}

} // namespace vantrope::internal
