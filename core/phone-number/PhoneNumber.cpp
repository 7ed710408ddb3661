#include "core/phone-number/PhoneNumber.h"

#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "tool/Utils.h"
#include "vantrope/DialPlan.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(PhoneNumber)

QSharedPointer<PhoneNumber> PhoneNumber::create(const std::shared_ptr<vantrope::DialPlan> &dialPlan) {
	QSharedPointer<PhoneNumber> number(new PhoneNumber(dialPlan), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(number.get());
	return number;
}

PhoneNumber::PhoneNumber(const std::shared_ptr<vantrope::DialPlan> &dialPlan) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	Thread::checkSipThread(getClassName());
	mFlag = Utils::cppStringToQString(dialPlan->getFlag());
	mNationalNumberLength = dialPlan->getNationalNumberLength();
	mCountryCallingCode = Utils::cppStringToQString(dialPlan->getCountryCallingCode());
	mIsoCountryCode = Utils::cppStringToQString(dialPlan->getIsoCountryCode());
	mInternationalCallPrefix = Utils::cppStringToQString(dialPlan->getInternationalCallPrefix());
	mCountry = Utils::cppStringToQString(dialPlan->getCountry());
}

PhoneNumber::~PhoneNumber() {
	Thread::checkMainThread(getClassName());
}
