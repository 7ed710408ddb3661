#include "model/tool/UriTools.h"

namespace {
QString group(const QStringList &alternatives) {
	return "(?:" + alternatives.join('|') + ")";
}

QString urlPattern() {
	const QString pctEncoded = R"(%[A-Fa-f\d]{2})";
	const QString port = R"(\d*)";
	const QString scheme = R"([a-zA-Z][\w+\.\-]*)";
	const QString unreserved = R"([\w\._~\-])";
	const QString subDelims = R"([!$&'()*+,;=])";
	const QString ucschar = group({R"([\x{00A0}-\x{D7FF}])", R"([\x{F900}-\x{FDCF}])", R"([\x{FDF0}-\x{FFEF}])",
	                               R"([\x{10000}-\x{1FFFD}])", R"([\x{20000}-\x{2FFFD}])", R"([\x{30000}-\x{3FFFD}])",
	                               R"([\x{40000}-\x{4FFFD}])", R"([\x{50000}-\x{5FFFD}])", R"([\x{60000}-\x{6FFFD}])",
	                               R"([\x{70000}-\x{7FFFD}])", R"([\x{80000}-\x{8FFFD}])", R"([\x{90000}-\x{9FFFD}])",
	                               R"([\x{A0000}-\x{AFFFD}])", R"([\x{B0000}-\x{BFFFD}])", R"([\x{C0000}-\x{CFFFD}])",
	                               R"([\x{D0000}-\x{DFFFD}])", R"([\x{E1000}-\x{EFFFD}])"});
	const QString iprivate =
	    group({R"([\x{E000}-\x{F8FF}])", R"([\x{F0000}-\x{FFFFD}])", R"([\x{100000}-\x{10FFFD}])"});
	const QString iunreserved = group({unreserved, ucschar});
	const QString regName = group({iunreserved, pctEncoded, subDelims}) + "*";
	const QString userinfo = group({iunreserved, pctEncoded, subDelims, ":"}) + "*";
	const QString authority = "(?:" + userinfo + "@)?" + regName + "(?::" + port + ")?";
	const QString pchar = group({iunreserved, pctEncoded, subDelims, "[:@]"});
	const QString segment = pchar + "*";
	const QString segmentNz = pchar + "+";
	const QString pathAbempty = "(?:/" + segment + ")*";
	const QString pathAbsolute = "/(?:" + segmentNz + pathAbempty + ")?";
	const QString pathRootless = segmentNz + pathAbempty;
	const QString hierPart = group({"//" + authority + pathAbempty, pathAbsolute, pathRootless});
	const QString query = group({pchar, iprivate, "[/?]"}) + "*";
	const QString fragment = group({pchar, "[/?]"}) + "*";
	return group({scheme + ":", R"(www\.)"}) + hierPart + R"((?:\?)" + query + ")?(?:#" + fragment + ")?";
}

constexpr auto kOptions = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
} // namespace

UriTools::UriTools() :
    mUrlPattern(urlPattern(), kOptions), mMentionPattern(QStringLiteral("@[A-Za-z0-9._-]+"), kOptions) {
	mUrlPattern.optimize();
	mMentionPattern.optimize();
}

const UriTools &UriTools::instance() {
	static const UriTools tools;
	return tools;
}

UriTools::Parts UriTools::splitUrls(const QString &text) {
	return split(text, instance().mUrlPattern);
}

UriTools::Parts UriTools::splitAtMentions(const QString &text) {
	return split(text, instance().mMentionPattern);
}

UriTools::Parts UriTools::split(const QString &text, const QRegularExpression &pattern) {
	Parts parts;
	qsizetype from = 0;
	auto matches = pattern.globalMatch(text);
	while (matches.hasNext()) {
		const auto match = matches.next();
		if (match.capturedLength() == 0) continue;
		if (match.capturedStart() > from) parts.append({false, text.mid(from, match.capturedStart() - from)});
		parts.append({true, match.captured()});
		from = match.capturedEnd();
	}
	if (from < text.size() || parts.isEmpty()) parts.append({false, text.mid(from)});
	return parts;
}
