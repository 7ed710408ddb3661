#include "vantrope/DialPlan.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include <phonenumbers/logger.h>
#include <phonenumbers/phonenumberutil.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "vantrope/Factory.h"

namespace vantrope {

namespace {
using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

PhoneNumberUtil &util() {
	static PhoneNumberUtil *const instance = [] {
		auto *phoneNumbers = PhoneNumberUtil::GetInstance();
		// Its default logger writes parse failures to standard output.
		phoneNumbers->SetLogger(new i18n::phonenumbers::NullLogger());
		return phoneNumbers;
	}();
	return *instance;
}

std::string englishCountryName(const std::string &iso) {
	icu::UnicodeString name;
	icu::Locale("und", iso.c_str()).getDisplayCountry(icu::Locale::getEnglish(), name);
	std::string text;
	name.toUTF8String(text);
	return text;
}

// Two regional indicator symbols: the emoji of the country's flag.
std::string flagEmoji(const std::string &iso) {
	std::u32string symbols;
	for (char letter : iso)
		symbols += char32_t(0x1F1E6 + (letter - 'A'));
	return QString::fromStdU32String(symbols).toStdString();
}

// What callers from `iso` dial before a country code: libphonenumber knows it but
// only shows it in a number written for calling out of the country.
std::string internationalCallPrefix(const std::string &iso, int countryCallingCode) {
	PhoneNumber abroad;
	// Any number of another country will do.
	util().Parse(countryCallingCode == 1 ? "+442070313000" : "+16502530000", "ZZ", &abroad);
	std::string dialled;
	util().FormatOutOfCountryCallingNumber(abroad, iso, &dialled);
	if (dialled.empty() || dialled[0] == '+') return {};
	std::string prefix = dialled.substr(0, dialled.find(' '));
	// "~" stands for waiting for a second dial tone.
	prefix.erase(std::remove(prefix.begin(), prefix.end(), '~'), prefix.end());
	return prefix;
}

std::list<std::shared_ptr<DialPlan>> buildPlans() {
	std::set<std::string> regions;
	util().GetSupportedRegions(&regions);
	std::vector<std::shared_ptr<DialPlan>> plans;
	for (const auto &region : regions)
		plans.push_back(std::make_shared<DialPlan>(region));
	QCollator collator{QLocale(QLocale::English, QLocale::UnitedStates)};
	std::sort(plans.begin(), plans.end(), [&](const auto &a, const auto &b) {
		const int order =
		    collator.compare(QString::fromStdString(a->getCountry()), QString::fromStdString(b->getCountry()));
		return order != 0 ? order < 0 : a->getIsoCountryCode() < b->getIsoCountryCode();
	});
	return {plans.begin(), plans.end()};
}
} // namespace

DialPlan::DialPlan(const std::string &isoCountryCode) : mIsoCountryCode(isoCountryCode) {
	const int code = util().GetCountryCodeForRegion(isoCountryCode);
	mCountryCallingCode = std::to_string(code);
	mCountry = englishCountryName(isoCountryCode);
	mFlag = flagEmoji(isoCountryCode);
	mInternationalCallPrefix = internationalCallPrefix(isoCountryCode, code);
	// How long a number of the country is: that of its example number, without the calling code.
	PhoneNumber example;
	if (util().GetExampleNumber(isoCountryCode, &example)) {
		std::string national;
		util().GetNationalSignificantNumber(example, &national);
		mNationalNumberLength = int(national.size());
	}
}

const std::list<std::shared_ptr<DialPlan>> &DialPlan::all() {
	static const std::list<std::shared_ptr<DialPlan>> plans = buildPlans();
	return plans;
}

std::shared_ptr<DialPlan> DialPlan::byCcc(const std::string &ccc) {
	static const std::map<std::string, std::shared_ptr<DialPlan>> byCode = [] {
		std::map<std::string, std::shared_ptr<DialPlan>> map;
		for (const auto &plan : all()) {
			std::string main;
			util().GetRegionCodeForCountryCode(std::stoi(plan->getCountryCallingCode()), &main);
			if (plan->getIsoCountryCode() == main) map[plan->getCountryCallingCode()] = plan;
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
