/*
 * Turns Refer-To text into the parts of a transfer and back: the URI to call and, for an attended
 * one, the dialog to replace. An incoming value is checked for length, scheme, address, method and
 * Replaces in that order, and the first check to fail supplies the status and phrase of the
 * refusal. The status line of a sipfrag body is read here too.
 */
#include "vantrope/call/ReferTo.h"

#include <cctype>
#include <cstring>
#include <sstream>

#include "vantrope/Address.h"
#include "vantrope/internal/SipText.h"

namespace vantrope::internal {

namespace {
// Longer than any address a person dials; what is beyond it is refused, not parsed.
constexpr size_t kMaxReferTo = 2048;

// RFC 3261 token characters, and those of a Call-ID's words.
bool isTokenText(const std::string &text) {
	if (text.empty()) return false;
	// Zero is tested apart because strchr also finds the terminator of its string, so a NUL byte
	// would pass as allowed.
	for (unsigned char c : text)
		if (!std::isalnum(c) && (c == 0 || !std::strchr("-.!%*_+`'~", c))) return false;
	return true;
}

bool isCallIdText(const std::string &text) {
	if (text.empty()) return false;
	for (unsigned char c : text)
		if (!std::isalnum(c) && (c == 0 || !std::strchr("-.!%*_+`'~()<>:\\\"/[]?{}@", c))) return false;
	return true;
}

ReferTarget refused(int status, const char *phrase) {
	ReferTarget target;
	target.status = status;
	target.phrase = phrase;
	return target;
}
} // namespace

std::string Replaces::headerValue() const {
	return callId + ";to-tag=" + toTag + ";from-tag=" + fromTag + (earlyOnly ? ";early-only" : "");
}

bool Replaces::parse(const std::string &value, Replaces &out) {
	out = Replaces();
	std::istringstream in(value);
	std::string part;
	// The first part is the Call-ID, the rest are parameters: "a1@h;to-tag=7;from-tag=9" gives
	// a1@h, 7 and 9.
	bool first = true;
	while (std::getline(in, part, ';')) {
		while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front())))
			part.erase(part.begin());
		while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back())))
			part.pop_back();
		if (first) {
			if (!isCallIdText(part)) return false;
			out.callId = part;
			first = false;
			continue;
		}
		const size_t equal = part.find('=');
		const std::string name = lower(part.substr(0, equal));
		// A tag without "=" gets empty text and fails isTokenText(), so early-only is the one
		// parameter accepted bare.
		const std::string text = equal == std::string::npos ? std::string() : part.substr(equal + 1);
		if (name == "to-tag" && isTokenText(text))
			out.toTag = text;
		else if (name == "from-tag" && isTokenText(text))
			out.fromTag = text;
		else if (name == "early-only" && equal == std::string::npos)
			out.earlyOnly = true;
		else
			return false;
	}
	if (out.callId.empty() || out.toTag.empty() || out.fromTag.empty()) {
		out = Replaces();
		return false;
	}
	return true;
}

ReferTarget ReferTarget::fromHeader(const std::string &referTo) {
	if (referTo.size() > kMaxReferTo) return refused(400, "Refer-To Too Long");
	// The scheme first: another kind of address (http:, tel:, …) is not for us to act on.
	const size_t open = referTo.find('<');
	// Skips a display name: in "<sip:bob@h>" the scheme is read from index 1 up to the colon at 4.
	const size_t start = open == std::string::npos ? 0 : open + 1;
	size_t at = start;
	while (at < referTo.size() && std::isspace(static_cast<unsigned char>(referTo[at])))
		++at;
	const size_t colon = referTo.find(':', at);
	if (colon == std::string::npos) return refused(400, "Bad Refer-To");
	const std::string scheme = lower(referTo.substr(at, colon - at));
	if (scheme != "sip" && scheme != "sips") return refused(403, "Refer-To Scheme Not Followed");
	auto address = Address::create(referTo);
	if (!address || address->getDomain().empty()) return refused(400, "Bad Refer-To");
	const std::string method = address->getUriParam("method");
	// No method parameter means INVITE; the comparison is case-sensitive.
	if (!method.empty() && method != "INVITE") return refused(403, "Only INVITE Is Followed");
	ReferTarget target;
	// Read before removeHeaders() below, which would take it away.
	const std::string replaces = address->getHeader("Replaces");
	if (!replaces.empty() && !Replaces::parse(replaces, target.replaces)) return refused(400, "Bad Replaces");
	// Nothing else the transferor wrote into the URI travels on: only the address is called.
	address->removeHeaders();
	address->removeUriParam("method");
	address->setDisplayName("");
	target.uri = address->asStringUriOnly();
	for (const char *param : {"transport", "user"})
		if (address->hasUriParam(param)) target.uri += std::string(";") + param + "=" + address->getUriParam(param);
	return target;
}

// Empty when `uri` cannot be parsed.
std::string referToHeader(const std::string &uri, const Replaces &replaces) {
	auto address = Address::create(uri);
	if (!address) return {};
	address->setDisplayName("");
	if (!replaces.empty()) address->setHeader("Replaces", replaces.headerValue());
	std::string text = address->asString();
	// Without the angle brackets, the URI's own parameters would be read as parameters of the
	// Refer-To header.
	return text.front() == '<' ? text : "<" + text + ">";
}

int sipfragStatus(const std::string &body) {
	// "SIP/2.0 NNN phrase" on the first line.
	if (body.rfind("SIP/2.0 ", 0) != 0 || body.size() < 11) return -1;
	int status = 0;
	// The code sits right after the eight characters of "SIP/2.0 ": for "180 Ringing" status grows
	// 1, 18, 180.
	for (size_t i = 8; i < 11; ++i) {
		if (!std::isdigit(static_cast<unsigned char>(body[i]))) return -1;
		status = status * 10 + (body[i] - '0');
	}
	// A fourth digit, as in "1800", is refused; a body that ends right after the code is fine.
	if (body.size() > 11 && body[11] != ' ' && body[11] != '\r' && body[11] != '\n') return -1;
	return status >= 100 && status < 700 ? status : -1;
}

} // namespace vantrope::internal
