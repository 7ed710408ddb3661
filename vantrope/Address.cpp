/*
 * Parses SIP and SIPS address text into an Address and prints it back. Parsing peels the text from
 * the outside in: display name and angle brackets, the parameters after them, scheme, user,
 * headers, URI parameters, then host and port. The members hold plain text, with percent escapes
 * undone and IPv6 hosts without their brackets; printing puts both back, so setters expect
 * unescaped values. Parameters and headers sit in vectors that keep their order and duplicates,
 * and lookups by name ignore letter case and take the first match.
 */
#include "vantrope/Address.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "vantrope/internal/SipText.h"

namespace vantrope {

namespace {
// The size test comes first because this form of std::equal reads as many characters from b as a
// holds. Taking the characters as unsigned char keeps bytes above 0x7F valid for tolower.
bool iequals(const std::string &a, const std::string &b) {
	return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
		       return std::tolower(x) == std::tolower(y);
	       });
}

// Text of nothing but blanks gives an empty string: begin reaches end, and the second loop stops
// at once.
std::string trimmed(const std::string &text) {
	size_t begin = 0, end = text.size();
	while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
		++begin;
	while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
		--end;
	return text.substr(begin, end - begin);
}

// The -1 for a character that is no hexadecimal digit lets unescape test and convert with the same
// function.
int hexValue(char c) {
	if (c >= '0' && c <= '9') return c - '0';
	if (c >= 'a' && c <= 'f') return c - 'a' + 10;
	if (c >= 'A' && c <= 'F') return c - 'A' + 10;
	return -1;
}

// False for a broken "%" sequence.
bool unescape(const std::string &text, std::string &out) {
	out.clear();
	for (size_t i = 0; i < text.size(); ++i) {
		if (text[i] != '%') {
			out += text[i];
			continue;
		}
		// Both digits must exist before they are read: in "%4" i + 2 is 2, the size, so it fails,
		// while "%41" passes and gives 4 * 16 + 1 = 65, an "A". On failure out keeps what was
		// decoded so far.
		if (i + 2 >= text.size() || hexValue(text[i + 1]) < 0 || hexValue(text[i + 2]) < 0) return false;
		out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
		i += 2;
	}
	return true;
}

// Everything outside `allowed` (and the unreserved characters) is written as %XX.
std::string escape(const std::string &text, const char *allowed) {
	static const char *hex = "0123456789ABCDEF";
	std::string out;
	for (unsigned char c : text) {
		if (std::isalnum(c) || std::strchr("-_.!~*'()", c) || (c && std::strchr(allowed, c))) {
			out += static_cast<char>(c);
		} else {
			out += '%';
			// The high four bits come first, then the low four: a space, 0x20, becomes "%20".
			out += hex[c >> 4];
			out += hex[c & 15];
		}
	}
	return out;
}

// Each list leaves out the characters that would end its part when create reads the text again.
// '@' and ':' are escaped in a user, ';', '=' and '?' in a parameter, '&' and '=' in a header.
constexpr const char *kUserAllowed = "&=+$,;?/";
constexpr const char *kParamAllowed = "[]/:&+$";
constexpr const char *kHeaderAllowed = "[]/?:+$";

// Expects the host without brackets. A colon alone decides that it is IPv6, and the test covers
// the characters, not the structure of the address.
bool validHost(const std::string &host) {
	if (host.empty()) return false;
	if (host.find(':') != std::string::npos) {
		// IPv6: hexadecimal digits, colons and dots only.
		return std::all_of(host.begin(), host.end(),
		                   [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; });
	}
	return std::all_of(host.begin(), host.end(),
	                   [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_'; });
}

// ";a=1;b" into name/value pairs; false for a broken escape or an empty name.
bool parseParams(const std::string &text, char separator, std::vector<std::pair<std::string, std::string>> &params) {
	// Splitting comes before unescaping, so an escaped separator such as "%3B" stays inside its
	// value. ";a=1;b" yields an empty item, which is skipped, then a with "1" and b with an empty
	// value. Empty text succeeds and adds nothing.
	size_t start = 0;
	while (start <= text.size()) {
		size_t end = text.find(separator, start);
		if (end == std::string::npos) end = text.size();
		const std::string item = text.substr(start, end - start);
		start = end + 1;
		if (item.empty()) {
			if (end == text.size()) break;
			continue;
		}
		const size_t equal = item.find('=');
		std::string name, value;
		// Without '=', equal is npos and substr takes the whole item as the name.
		if (!unescape(trimmed(item.substr(0, equal)), name) || name.empty()) return false;
		if (equal != std::string::npos && !unescape(trimmed(item.substr(equal + 1)), value)) return false;
		// Duplicates are appended as they come. Pairs added before a later failure stay in params,
		// which does no harm in create because it drops the whole address.
		params.emplace_back(name, value);
	}
	return true;
}

// Returns the first match, or null. The pointer leads into the vector, so use it before the list
// is changed.
const std::pair<std::string, std::string> *findParam(const std::vector<std::pair<std::string, std::string>> &params,
                                                     const std::string &name) {
	for (const auto &param : params)
		if (iequals(param.first, name)) return &param;
	return nullptr;
}

void setParamIn(std::vector<std::pair<std::string, std::string>> &params, const std::string &name,
                const std::string &value) {
	// Changes the first match, the one findParam would return, and keeps that entry's position and
	// the spelling of its name. Later duplicates stay as they are.
	for (auto &param : params) {
		if (iequals(param.first, name)) {
			param.second = value;
			return;
		}
	}
	params.emplace_back(name, value);
}

void removeParamIn(std::vector<std::pair<std::string, std::string>> &params, const std::string &name) {
	// Removes every duplicate too; with only the first gone, the next one would take its place in
	// lookups.
	std::erase_if(params, [&](const auto &param) { return iequals(param.first, name); });
}

bool isWhitespace(char c) {
	return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A quoted-string of RFC 3261 from `text[at]` (the opening quote): its text without the
// escapes, and `at` past the closing quote. False when it is not closed or holds what the
// grammar keeps out of one (control characters, a line end that does not fold).
bool readQuotedString(const std::string &text, size_t &at, std::string &out) {
	// On failure at stays where it was, so the caller must not go on reading from it.
	out.clear();
	for (size_t i = at + 1; i < text.size(); ++i) {
		const auto c = static_cast<unsigned char>(text[i]);
		if (c == '"') {
			at = i + 1;
			// The UTF-8 test runs on the finished text, after the backslashes are gone.
			return internal::isUtf8(out);
		}
		if (c == '\\') {
			// A backslash takes the next character literally, so \" does not close the string. The
			// increment is tested against the size before text[i] is read, which covers a
			// backslash at the very end.
			if (++i == text.size() || text[i] == '\r' || text[i] == '\n' || static_cast<unsigned char>(text[i]) > 0x7F)
				return false;
			out += text[i];
		} else if (c == '\r' || c == '\n') {
			// A folded line (CRLF and a blank) reads as the blank alone.
			if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
			// The blank is only looked at here; the next pass of the loop appends it. A line end
			// that no space or tab follows fails.
			if (i + 1 >= text.size() || (text[i + 1] != ' ' && text[i + 1] != '\t')) return false;
		} else if ((c < 0x20 && c != '\t') || c == 0x7F) {
			return false;
		} else {
			out += static_cast<char>(c);
		}
	}
	return false;
}

// The display name before `<` in `name-addr`: a quoted string, or words written as they
// are (tokens, loosely: anything but quotes, brackets and control characters).
bool readDisplayName(const std::string &text, size_t &at, std::string &name) {
	// On success at is left on the '<', where create goes on.
	while (at < text.size() && isWhitespace(text[at]))
		++at;
	if (at < text.size() && text[at] == '"') {
		if (!readQuotedString(text, at, name)) return false;
		while (at < text.size() && isWhitespace(text[at]))
			++at;
		// Nothing but blanks may stand between the closing quote and the '<', so a quoted string
		// with no bracketed URI after it is refused.
		return at < text.size() && text[at] == '<';
	}
	const size_t open = text.find('<', at);
	if (open == std::string::npos) return false;
	const std::string words = trimmed(text.substr(at, open - at));
	const bool plain = std::none_of(words.begin(), words.end(), [](unsigned char c) {
		return c == '"' || c == '>' || c == '\\' || (c < 0x20 && c != '\t') || c == 0x7F;
	});
	if (!plain || !internal::isUtf8(words)) return false;
	name = words;
	at = open;
	return true;
}

constexpr int defaultPort(bool secure) {
	return secure ? 5061 : 5060;
}
} // namespace

// Returns null at the first part that does not parse, so a caller gets either a complete address
// or none. A host is required here, although setDomain can remove it later.
std::shared_ptr<Address> Address::create(const std::string &input) {
	const std::string text = trimmed(input);
	auto address = std::make_shared<Address>();
	std::string uri = text;
	// name-addr when it has a display name or angle brackets; a bare addr-spec otherwise.
	if (text.find_first_of("<\"") != std::string::npos) {
		// at ends up on the '<', and the URI is what lies between it and the next '>'.
		size_t at = 0;
		if (!readDisplayName(text, at, address->mDisplayName)) return nullptr;
		const size_t close = text.find('>', at);
		if (close == std::string::npos) return nullptr;
		uri = trimmed(text.substr(at + 1, close - at - 1));
		// An addr-spec holds neither of these; one inside means the brackets are not a pair.
		if (uri.find_first_of("<\"") != std::string::npos) return nullptr;
		const std::string after = trimmed(text.substr(close + 1));
		// After the '>' there may be parameters or nothing. These go to mParams, whereas
		// parameters inside the brackets, or on an address without brackets, go to mUriParams.
		if (!after.empty() && after[0] != ';') return nullptr;
		if (!parseParams(after, ';', address->mParams)) return nullptr;
	} else if (text.find('>') != std::string::npos) {
		return nullptr;
	}

	// The first colon ends the scheme, which may be in any letter case. Text without a colon, such
	// as a bare user name, is refused.
	const size_t colon = uri.find(':');
	if (colon == std::string::npos) return nullptr;
	const std::string scheme = uri.substr(0, colon);
	if (iequals(scheme, "sips"))
		address->mSecure = true;
	else if (!iequals(scheme, "sip"))
		return nullptr;
	std::string rest = uri.substr(colon + 1);

	// A user may hold '?' or ';' but never a bare '@': the first '@' ends it.
	const size_t at = rest.find('@');
	std::string userInfo;
	if (at != std::string::npos) {
		userInfo = rest.substr(0, at);
		rest.erase(0, at + 1);
	}
	// Headers are cut off before the URI parameters, so a ';' in a header value is not taken for
	// the start of a parameter.
	const size_t question = rest.find('?');
	if (question != std::string::npos) {
		if (!parseParams(rest.substr(question + 1), '&', address->mHeaders)) return nullptr;
		rest.resize(question);
	}
	if (at != std::string::npos) {
		// The first colon in the user part starts the password. The split precedes unescaping, so
		// a "%3A" in the user name stays part of it.
		const size_t passwordColon = userInfo.find(':');
		if (passwordColon != std::string::npos) {
			if (!unescape(userInfo.substr(passwordColon + 1), address->mPassword)) return nullptr;
			userInfo.resize(passwordColon);
		}
		// An '@' with no user name before it, as in "sip:@example.com", is refused.
		if (!unescape(userInfo, address->mUsername) || address->mUsername.empty()) return nullptr;
	}
	const size_t semicolon = rest.find(';');
	if (semicolon != std::string::npos) {
		if (!parseParams(rest.substr(semicolon + 1), ';', address->mUriParams)) return nullptr;
		rest.resize(semicolon);
	}
	std::string host = rest;
	std::string port;
	// For "[::1]:5070" close is 4, the character after it must be ':', the port is "5070" and the
	// host "::1". The brackets are needed to tell the port's colon from those of the address.
	if (!host.empty() && host[0] == '[') {
		const size_t close = host.find(']');
		if (close == std::string::npos) return nullptr;
		if (close + 1 < host.size()) {
			if (host[close + 1] != ':') return nullptr;
			port = host.substr(close + 2);
		}
		host = host.substr(1, close - 1);
	} else {
		const size_t portColon = host.rfind(':');
		if (portColon != std::string::npos) {
			port = host.substr(portColon + 1);
			host.resize(portColon);
		}
	}
	if (!validHost(host)) return nullptr;
	address->mDomain = host;
	if (!port.empty() || rest.find(':') != std::string::npos) {
		if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), ::isdigit)) return nullptr;
		// At most five digits get this far, so atoi cannot overflow; the range test then refuses
		// "99999". Zero is refused as well because mPort uses it for "no port".
		const int number = std::atoi(port.c_str());
		if (number < 1 || number > 65535) return nullptr;
		address->mPort = number;
	}
	return address;
}

int Address::setDisplayName(const std::string &displayName) {
	mDisplayName = displayName;
	return 0;
}

// Takes the name as plain text: "a@b" is stored so and printed as "a%40b".
int Address::setUsername(const std::string &username) {
	mUsername = username;
	return 0;
}

int Address::setDomain(const std::string &domain) {
	std::string host = domain;
	// Brackets around an IPv6 address are accepted and dropped, since mDomain is kept without
	// them. An invalid host returns -1 and leaves the old domain in place.
	if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
	if (!host.empty() && !validHost(host)) return -1;
	mDomain = host;
	return 0;
}

int Address::setPort(int port) {
	// Unlike in create, 0 is allowed here and removes the port.
	if (port < 0 || port > 65535) return -1;
	mPort = port;
	return 0;
}

// The transport is not a member of its own: it is read from the "transport" URI parameter each
// time. A value that none of the tests names reads as Udp.
TransportType Address::getTransport() const {
	const auto *param = findParam(mUriParams, "transport");
	const std::string value = param ? internal::lower(param->second) : std::string();
	if (value == "tcp") return TransportType::Tcp;
	if (value == "tls") return TransportType::Tls;
	if (value == "dtls") return TransportType::Dtls;
	if (value.empty() && mSecure) return TransportType::Tls;
	return TransportType::Udp;
}

int Address::setTransport(TransportType transport) {
	switch (transport) {
	case TransportType::Udp:
		// Udp is stored as the absence of the parameter, which getTransport reads as Udp on a
		// plain sip address.
		removeUriParam("transport");
		return 0;
	case TransportType::Tcp:
		setUriParam("transport", "tcp");
		return 0;
	case TransportType::Tls:
		setUriParam("transport", "tls");
		return 0;
	case TransportType::Dtls:
		setUriParam("transport", "dtls");
		return 0;
	}
	// Reached for a value outside the cases above; the parameter is then unchanged.
	return -1;
}

bool Address::hasUriParam(const std::string &name) const {
	return findParam(mUriParams, name) != nullptr;
}

// Empty both for an absent parameter and for one without a value, such as ";lr"; hasUriParam tells
// them apart.
std::string Address::getUriParam(const std::string &name) const {
	const auto *param = findParam(mUriParams, name);
	return param ? param->second : std::string();
}

void Address::setUriParam(const std::string &name, const std::string &value) {
	// An empty name is ignored, since its printed form would be refused by parseParams.
	if (!name.empty()) setParamIn(mUriParams, name, value);
}

void Address::removeUriParam(const std::string &name) {
	removeParamIn(mUriParams, name);
}

bool Address::hasParam(const std::string &name) const {
	return findParam(mParams, name) != nullptr;
}

std::string Address::getParam(const std::string &name) const {
	const auto *param = findParam(mParams, name);
	return param ? param->second : std::string();
}

void Address::setParam(const std::string &name, const std::string &value) {
	if (!name.empty()) setParamIn(mParams, name, value);
}

std::string Address::getHeader(const std::string &name) const {
	const auto *header = findParam(mHeaders, name);
	return header ? header->second : std::string();
}

void Address::setHeader(const std::string &name, const std::string &value) {
	// Replaces the first header of that name, so a second value of a repeated header cannot be
	// added this way.
	if (!name.empty()) setParamIn(mHeaders, name, value);
}

// The short form leaves out the password along with the parameters and headers, so asStringUriOnly
// does not reveal it.
std::string Address::uriText(bool withParamsAndHeaders) const {
	std::string text = getScheme() + ":";
	if (!mUsername.empty()) {
		text += escape(mUsername, kUserAllowed);
		if (!mPassword.empty() && withParamsAndHeaders) text += ":" + escape(mPassword, "&=+$,");
		if (!mDomain.empty()) text += "@";
	}
	// A colon in the stored host marks IPv6 and brings its brackets back, without which a port
	// could not be told apart.
	text += mDomain.find(':') != std::string::npos ? "[" + mDomain + "]" : mDomain;
	if (mPort > 0) text += ":" + std::to_string(mPort);
	if (!withParamsAndHeaders) return text;
	// A parameter with an empty value is printed without '=', so ";lr=" comes back as ";lr".
	// Headers below keep their '=' in either case.
	for (const auto &[name, value] : mUriParams)
		text += ";" + escape(name, kParamAllowed) + (value.empty() ? "" : "=" + escape(value, kParamAllowed));
	for (size_t i = 0; i < mHeaders.size(); ++i)
		text += (i == 0 ? "?" : "&") + escape(mHeaders[i].first, kHeaderAllowed) + "=" +
		        escape(mHeaders[i].second, kHeaderAllowed);
	return text;
}

std::string Address::asString() const {
	const std::string uri = uriText(true);
	// Parameters after the URI force the brackets: without them create would read them as URI
	// parameters.
	if (mDisplayName.empty() && mParams.empty()) return uri;
	std::string text;
	if (!mDisplayName.empty()) {
		text = "\"" + internal::quotedStringContent(mDisplayName) + "\" ";
	}
	text += "<" + uri + ">";
	for (const auto &[name, value] : mParams)
		text += ";" + escape(name, kParamAllowed) + (value.empty() ? "" : "=" + escape(value, kParamAllowed));
	return text;
}

std::string Address::asStringUriOnly() const {
	return uriText(false);
}

bool Address::equal(const std::shared_ptr<const Address> &other) const {
	if (!other) return false;
	// User name and password are compared with letter case, the domain without. Ports must be
	// identical, so no port and 5060 differ here, unlike in weakEqual. The parameters after the
	// URI, mParams, are left out of the comparison.
	if (mSecure != other->mSecure || mUsername != other->mUsername || mPassword != other->mPassword ||
	    !iequals(mDomain, other->mDomain) || mPort != other->mPort)
		return false;
	// A parameter present on both sides must match; these few must match even when on one side only.
	for (const char *name : {"transport", "user", "ttl", "method", "maddr"}) {
		if (hasUriParam(name) != other->hasUriParam(name)) return false;
	}
	// A parameter written twice counts once, by its first value, as findParam reads it.
	for (const auto &[name, value] : mUriParams) {
		const auto *theirs = findParam(other->mUriParams, name);
		// A parameter that one side lacks is passed over, so ";lr" against nothing is still equal.
		// The inner findParam cannot return null, because name comes from that same list.
		if (theirs && !iequals(findParam(mUriParams, name)->second, theirs->second)) return false;
	}
	// The same headers, in any order; a header may come more than once (several Route values).
	const auto sorted = [](Params headers) {
		// Works on a copy, so the address keeps its header order. Names are lowered before the
		// sort; values are compared with their letter case.
		for (auto &header : headers)
			header.first = internal::lower(header.first);
		std::sort(headers.begin(), headers.end());
		return headers;
	};
	return sorted(mHeaders) == sorted(other->mHeaders);
}

bool Address::weakEqual(const std::shared_ptr<const Address> &other) const {
	if (!other) return false;
	// An address without a port matches the port SIP or SIPS would use.
	const auto isDefault = [](int port) {
		return port == 0 || port == defaultPort(false) || port == defaultPort(true);
	};
	// No port matches 5060 and 5061, whatever the scheme, but 5060 and 5061 do not match each
	// other. The relation is therefore not transitive and does not suit grouping addresses or
	// keying a map.
	const bool samePort =
	    mPort == other->mPort || (isDefault(mPort) && isDefault(other->mPort) && (mPort == 0 || other->mPort == 0));
	return mUsername == other->mUsername && iequals(mDomain, other->mDomain) && samePort;
}

// The transport is a URI parameter and goes too: afterwards getTransport gives Tls for a sips
// address and Udp otherwise.
void Address::clean() {
	mPassword.clear();
	mUriParams.clear();
	mHeaders.clear();
	mParams.clear();
}

} // namespace vantrope
