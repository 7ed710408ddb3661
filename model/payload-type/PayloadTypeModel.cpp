/*
 * Gives the SIP thread one codec's attributes by asking the library object at each call, with its
 * strings converted to QString, and passes an on/off change on to it, announced by a signal.
 */
#include "model/payload-type/PayloadTypeModel.h"

#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "vantrope/PayloadType.h"

DEFINE_ABSTRACT_OBJECT(PayloadTypeModel)

PayloadTypeModel::PayloadTypeModel(const std::shared_ptr<vantrope::PayloadType> &payloadType) :
    mPayloadType(payloadType) {
	Thread::checkSipThread(getClassName());
}

PayloadTypeModel::~PayloadTypeModel() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
}

int PayloadTypeModel::getClockRate() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return mPayloadType->getClockRate();
}

bool PayloadTypeModel::getEnabled() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return mPayloadType->enabled();
}

QString PayloadTypeModel::getEncoderDescription() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return StringConversion::cppStringToQString(mPayloadType->getEncoderDescription());
}

QString PayloadTypeModel::getMimeType() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return StringConversion::cppStringToQString(mPayloadType->getMimeType());
}

QString PayloadTypeModel::getRecvFmtp() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return StringConversion::cppStringToQString(mPayloadType->getRecvFmtp());
}

void PayloadTypeModel::setEnabled(const bool &enabled) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	// The state is asked of the codec, not of a copy kept here. A listener that answers
	// enabledChanged by setting the same value again stops at this line, provided the codec took
	// the change, and no signal loop starts.
	if (enabled == getEnabled()) return;
	mPayloadType->enable(enabled);
	emit enabledChanged(enabled);
}
