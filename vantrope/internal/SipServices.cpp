#include "vantrope/internal/SipServices.h"

#include "vantrope/internal/SipStack.h"

namespace vantrope::internal {

SipServices::SipServices(SipStack &stack, const Events &events) :
    mStack(stack), mCalls(stack, events.calls), mMessages(stack, events.messages), mPresence(stack), mMwi(stack),
    mOptions(stack) {}

SipServices::~SipServices() {
	close();
}

int SipServices::listen() {
	int error = mCalls.listen();
	if (const int messages = mMessages.listen(); !error) error = messages;
	if (const int options = mOptions.listen(); !error) error = options;
	// Last: the calls take the NOTIFYs of their transfers before the subscriptions see them.
	if (const int events = mStack.listenForEvents(); !error) error = events;
	return error;
}

void SipServices::close() {
	mCalls.closeAll();
	mMessages.close();
	mOptions.close();
}

void SipServices::setTransactionTimeout(uint32_t ms) {
	mMessages.setTransactionTimeout(ms);
	mPresence.setTransactionTimeout(ms);
}

} // namespace vantrope::internal
