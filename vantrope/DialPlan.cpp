#include "vantrope/DialPlan.h"

#include <QString>
#include <map>

#include <phonenumbers/logger.h>
#include <phonenumbers/phonenumberutil.h>

#include "vantrope/Factory.h"

namespace vantrope {

namespace {
using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

// Loaded at the first number to format, not to list the countries.
PhoneNumberUtil &util() {
	static PhoneNumberUtil *const instance = [] {
		auto *phoneNumbers = PhoneNumberUtil::GetInstance();
		// Its default logger writes parse failures to standard output.
		phoneNumbers->SetLogger(new i18n::phonenumbers::NullLogger());
		return phoneNumbers;
	}();
	return *instance;
}

struct Row {
	const char *iso;
	const char *code;
	const char *country;
	const char *prefix;
	int length;
	// The country a calling code shared by several stands for.
	bool main;
};

// Written at build time from libphonenumber's metadata and ICU's English names, in English name order.
constexpr Row kRows[] = {
#include "DialPlanTable.inc"
};

// Two regional indicator symbols: the emoji of the country's flag.
std::string flagEmoji(const std::string &iso) {
	std::u32string symbols;
	for (char letter : iso)
		symbols += char32_t(0x1F1E6 + (letter - 'A'));
	return QString::fromStdU32String(symbols).toStdString();
}
} // namespace

DialPlan::DialPlan(const std::string &isoCountryCode, const std::string &countryCallingCode, const std::string &country,
                   const std::string &internationalCallPrefix, int nationalNumberLength) :
    mFlag(flagEmoji(isoCountryCode)),
    mCountry(country), mCountryCallingCode(countryCallingCode), mIsoCountryCode(isoCountryCode),
    mInternationalCallPrefix(internationalCallPrefix), mNationalNumberLength(nationalNumberLength) {}

const std::list<std::shared_ptr<DialPlan>> &DialPlan::all() {
	static const std::list<std::shared_ptr<DialPlan>> plans = [] {
		std::list<std::shared_ptr<DialPlan>> list;
		for (const auto &row : kRows)
			list.push_back(std::make_shared<DialPlan>(row.iso, row.code, row.country, row.prefix, row.length));
		return list;
	}();
	return plans;
}

std::shared_ptr<DialPlan> DialPlan::byCcc(const std::string &ccc) {
	static const std::map<std::string, std::shared_ptr<DialPlan>> byCode = [] {
		std::map<std::string, std::shared_ptr<DialPlan>> map;
		auto plan = all().begin();
		for (const auto &row : kRows) {
			if (row.main) map[row.code] = *plan;
			++plan;
		}
		return map;
	}();
	QString code = QString::fromStdString(ccc).trimmed();
	if (code.startsWith('+')) code.remove(0, 1);
	const auto found = byCode.find(code.toStdString());
	return found == byCode.end() ? nullptr : found->second;
}

std::string DialPlan::formatPhoneNumber(const std::string &number, bool escapePlus) const {
	PhoneNumber parsed;
	if (util().Parse(number, mIsoCountryCode, &parsed) != PhoneNumberUtil::NO_PARSING_ERROR) return {};
	std::string formatted;
	util().Format(parsed, PhoneNumberUtil::E164, &formatted);
	if (escapePlus && !mInternationalCallPrefix.empty() && !formatted.empty() && formatted[0] == '+')
		formatted = mInternationalCallPrefix + formatted.substr(1);
	return formatted;
}

std::list<std::shared_ptr<DialPlan>> Factory::getDialPlans() const {
	return DialPlan::all();
}

} // namespace vantrope
