/*
 * Holds a fixed snapshot of a dial plan. The constructor sets the fields and the properties are
 * CONSTANT, with no change signals, so a plan that differs needs a new object.
 */
#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>

namespace vantrope {
class DialPlan;
}

// One country's dial plan for QML, copied once from the library's.
class PhoneNumber : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString flag MEMBER mFlag CONSTANT)
	Q_PROPERTY(int nationalNumberLength MEMBER mNationalNumberLength CONSTANT)
	Q_PROPERTY(QString countryCallingCode MEMBER mCountryCallingCode CONSTANT)
	Q_PROPERTY(QString isoCountryCode MEMBER mIsoCountryCode CONSTANT)
	Q_PROPERTY(QString internationalCallPrefix MEMBER mInternationalCallPrefix CONSTANT)
	Q_PROPERTY(QString country MEMBER mCountry CONSTANT)
public:
	// SIP thread; the object is handed to the GUI thread.
	static QSharedPointer<PhoneNumber> create(const std::shared_ptr<vantrope::DialPlan> &dialPlan);
	// Call it in the SIP thread; unlike create, it leaves the object in the thread that built it.
	explicit PhoneNumber(const std::shared_ptr<vantrope::DialPlan> &dialPlan);
	~PhoneNumber() override;

	QString getCountry() const { return mCountry; }
	QString getCountryCallingCode() const { return mCountryCallingCode; }

private:
	QString mFlag;
	int mNationalNumberLength = 0;
	// Kept as text: PhoneNumberProxy searches inside it when filtering and compares the whole
	// string when looking up a code.
	QString mCountryCallingCode;
	QString mIsoCountryCode;
	QString mInternationalCallPrefix;
	QString mCountry;

	DECLARE_ABSTRACT_OBJECT
};
