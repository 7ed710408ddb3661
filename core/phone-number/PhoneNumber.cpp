/*
 * Turns a library dial plan into an object QML can read. The constructor copies the fields in the
 * SIP thread, and create then moves the object to the GUI thread; the plan itself is not kept.
 */
#include "core/phone-number/PhoneNumber.h"

#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "vantrope/DialPlan.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(PhoneNumber)

QSharedPointer<PhoneNumber> PhoneNumber::create(const std::shared_ptr<vantrope::DialPlan> &dialPlan) {
	// The destructor expects the main thread, so the pointer gets ThreadSanitizer::deleteLater as
	// its deleter in place of a plain delete.
	QSharedPointer<PhoneNumber> number(new PhoneNumber(dialPlan), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(number.get());
	return number;
}

// The plan is dereferenced without a test, so it must not be null.
PhoneNumber::PhoneNumber(const std::shared_ptr<vantrope::DialPlan> &dialPlan) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	Thread::checkSipThread(getClassName());
	mFlag = StringConversion::cppStringToQString(dialPlan->getFlag());
	mNationalNumberLength = dialPlan->getNationalNumberLength();
	mCountryCallingCode = StringConversion::cppStringToQString(dialPlan->getCountryCallingCode());
	mIsoCountryCode = StringConversion::cppStringToQString(dialPlan->getIsoCountryCode());
	mInternationalCallPrefix = StringConversion::cppStringToQString(dialPlan->getInternationalCallPrefix());
	mCountry = StringConversion::cppStringToQString(dialPlan->getCountry());
}

PhoneNumber::~PhoneNumber() {
	Thread::checkMainThread(getClassName());
}
