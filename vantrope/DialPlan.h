#pragma once

#include <list>
#include <memory>
#include <string>

namespace vantrope {

// The numbering plan of one country: its calling code and how a number typed
// there is written in international form. The plans come from libphonenumber's
// metadata, with English country names; they never change while the process runs.
class DialPlan {
public:
	// Every plan, in English country-name order (Factory::getDialPlans).
	static const std::list<std::shared_ptr<DialPlan>> &all();
	// The plan of a country calling code ("33", "+33"); null when no country has it.
	// Where several countries share a code (1, 7, 44, …) it is the code's main
	// country in libphonenumber's metadata: "1" gives the United States.
	static std::shared_ptr<DialPlan> byCcc(const std::string &ccc);

	// The country's flag as a regional-indicator emoji pair.
	std::string getFlag() const { return mFlag; }
	// The country's name in English.
	std::string getCountry() const { return mCountry; }
	// Digits only, without "+".
	std::string getCountryCallingCode() const { return mCountryCallingCode; }
	// ISO 3166-1 alpha-2, upper case.
	std::string getIsoCountryCode() const { return mIsoCountryCode; }
	// The prefix dialled there before an international number; empty where the country has several.
	std::string getInternationalCallPrefix() const { return mInternationalCallPrefix; }
	// Digits of a national number there (its example number's); 0 when libphonenumber has none.
	int getNationalNumberLength() const { return mNationalNumberLength; }

	// A number typed in this country (national form, or international with "+"
	// or the country's international call prefix) in E.164 form: "+" and digits.
	// With `escapePlus`, the "+" becomes this country's international call prefix
	// where the country has a single one. Empty when the text is no phone number.
	std::string formatPhoneNumber(const std::string &number, bool escapePlus = false) const;

	// One for every region libphonenumber knows, made once by all().
	DialPlan(const std::string &isoCountryCode, const std::string &countryCallingCode, const std::string &country,
	         const std::string &internationalCallPrefix, int nationalNumberLength);

private:
	std::string mFlag;
	std::string mCountry;
	std::string mCountryCallingCode;
	std::string mIsoCountryCode;
	// Empty when the country has several and prefers none.
	std::string mInternationalCallPrefix;
	int mNationalNumberLength = 0;
};

} // namespace vantrope
