#include "tool/SipDestination.h"

#include "tool/WhiteSpace.h"
#include "vantrope/DialPlan.h"

#include <QRegularExpression>

namespace {
// Numbers of this country come in international form from contacts and pasted text, but are
// dialled in national form: the trunk prefix, then the national number.
constexpr char kNationalRewriteCode[] = "98";
constexpr char kTrunkPrefix[] = "0";

bool hasControlCharacter(const QString &text) {
	for (const QChar c : text)
		if (c.unicode() <= 0x1F || c.unicode() == 0x7F) return true;
	return false;
}

// Persian digits first, then Arabic-Indic ones, each to the ASCII digit of the same value.
QString toAsciiDigits(QString text) {
	for (const char16_t zero : {u'\u06F0', u'\u0660'})
		for (QChar &c : text)
			if (c.unicode() >= zero && c.unicode() <= zero + 9) c = QChar(u'0' + (c.unicode() - zero));
	return text;
}

bool startsWithScheme(const QString &text) {
	return text.startsWith(QLatin1String("sip:"), Qt::CaseInsensitive) ||
	       text.startsWith(QLatin1String("sips:"), Qt::CaseInsensitive);
}

// What a user or host part may not hold.
bool isPartDelimiter(QChar c) {
	return WhiteSpace::is(c) || c == '<' || c == '>' || c == '@' || c == ';' || c == '?';
}

// The national rewrite, built from the country's dial plan: "+98", "0098", "098" or "98", then a
// national number that does not begin with 0.
const QRegularExpression &nationalPattern() {
	static const QRegularExpression pattern = [] {
		const auto plan = vantrope::DialPlan::byCcc(kNationalRewriteCode);
		// Without the plan nothing is rewritten.
		if (!plan || plan->getNationalNumberLength() <= 1) return QRegularExpression(QStringLiteral("(?!)"));
		const QString code = QString::fromStdString(plan->getCountryCallingCode());
		const QString international = QString::fromStdString(plan->getInternationalCallPrefix());
		QStringList prefixes{"\\+" + code, international + code, kTrunkPrefix + code, code};
		return QRegularExpression(QStringLiteral("^(?:%1)([1-9][0-9]{%2})$")
		                              .arg(prefixes.join('|'))
		                              .arg(plan->getNationalNumberLength() - 1));
	}();
	return pattern;
}
} // namespace

QString SipDestination::normalize(const QString &raw) {
	if (hasControlCharacter(raw)) return {};
	const QString text = toAsciiDigits(WhiteSpace::trimmed(raw));
	if (text.isEmpty() || text.size() > kMaxLength) return {};
	if (startsWithScheme(text) || text.contains('@')) return normalizeAddress(text);
	return normalizeNumber(text);
}

QString SipDestination::normalizeAddress(const QString &text) {
	const QString address = startsWithScheme(text) ? text : QStringLiteral("sip:") + text;
	qsizetype at = address.indexOf(':') + 1;
	const qsizetype userStart = at;
	while (at < address.size() && !isPartDelimiter(address.at(at)))
		++at;
	if (at == userStart || at == address.size() || address.at(at) != '@') return {};
	const qsizetype hostStart = ++at;
	while (at < address.size() && !isPartDelimiter(address.at(at)))
		++at;
	if (at == hostStart) return {};
	if (at < address.size()) {
		// Parameters or headers: one ";" or "?", then anything but white space and angle brackets.
		if (address.at(at) != ';' && address.at(at) != '?') return {};
		for (++at; at < address.size(); ++at) {
			const QChar c = address.at(at);
			if (WhiteSpace::is(c) || c == '<' || c == '>') return {};
		}
	}
	return address;
}

QString SipDestination::normalizeNumber(const QString &text) {
	QString number;
	number.reserve(text.size());
	for (const QChar c : text)
		if (!WhiteSpace::is(c) && c != '(' && c != ')' && c != '.' && c != '-') number += c;
	if (number.size() > kMaxNumberLength) return {};
	const qsizetype first = number.startsWith('+') ? 1 : 0;
	if (number.size() == first) return {};
	for (qsizetype i = first; i < number.size(); ++i) {
		const QChar c = number.at(i);
		if (!(c >= '0' && c <= '9') && c != '*' && c != '#') return {};
	}
	const auto national = nationalPattern().match(number);
	if (national.hasMatch()) return kTrunkPrefix + national.captured(1);
	return number;
}
