#include "vantrope/internal/SipServices.h"

namespace vantrope::internal {

SipServices::SipServices(SipStack &stack, const Events &events) :
    mCalls(stack, events.calls), mMessages(stack, events.messages), mPresence(stack), mMwi(stack), mOptions(stack) {}

SipServices::~SipServices() {
	close();
}

int SipServices::listen() {
	int error = mCalls.listen();
	if (const int messages = mMessages.listen(); !error) error = messages;
	if (const int options = mOptions.listen(); !error) error = options;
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
