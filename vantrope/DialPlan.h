#pragma once

#include <string>

namespace vantrope {

// The numbering rules of one country. The country data comes with the dial-plan
// work; until then the factory lists none (Factory::getDialPlans).
class DialPlan {
public:
	DialPlan(std::string country, std::string isoCountryCode, std::string countryCallingCode, std::string flag) :
	    mCountry(std::move(country)), mIsoCountryCode(std::move(isoCountryCode)),
	    mCountryCallingCode(std::move(countryCallingCode)), mFlag(std::move(flag)) {}

	std::string getCountry() const { return mCountry; }
	std::string getIsoCountryCode() const { return mIsoCountryCode; }
	// Digits only: "33" for France.
	std::string getCountryCallingCode() const { return mCountryCallingCode; }
	// The country's flag as regional-indicator emoji.
	std::string getFlag() const { return mFlag; }

private:
	std::string mCountry;
	std::string mIsoCountryCode;
	std::string mCountryCallingCode;
	std::string mFlag;
};

} // namespace vantrope
