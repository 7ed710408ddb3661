#include "vantrope/internal/DigestAuth.h"

#include <QCryptographicHash>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "vantrope/internal/SipText.h"

namespace vantrope::internal {

namespace {
std::string hash(const std::string &hashName, const std::string &text) {
	const auto method = hashName == "SHA-256" ? QCryptographicHash::Sha256 : QCryptographicHash::Md5;
	return QCryptographicHash::hash(QByteArray::fromStdString(text), method).toHex().toStdString();
}

bool isSession(const std::string &algorithm) {
	const std::string name = lower(algorithm);
	return name.size() > 5 && name.compare(name.size() - 5, 5, "-sess") == 0;
}

// A quoted value may not hold a raw quote or backslash in what we send.
std::string quoted(const std::string &text) {
	std::string out = "\"";
	for (char c : text) {
		if (c == '"' || c == '\\') out += '\\';
		out += c;
	}
	return out + "\"";
}
bool isTokenChar(char c) {
	return std::isalnum(static_cast<unsigned char>(c)) || (c != 0 && std::strchr("!#$%&'*+-.^_`|~", c));
}

} // namespace

std::vector<std::string> splitAuthChallenges(const std::string &header) {
	std::vector<std::string> challenges;
	std::string current;
	bool quoted = false;
	for (size_t i = 0; i < header.size(); ++i) {
		const char c = header[i];
		if (quoted) {
			current += c;
			if (c == '\\' && i + 1 < header.size())
				current += header[++i];
			else if (c == '"')
				quoted = false;
			continue;
		}
		if (c == ',' || c == '\n') {
			size_t start = i + 1;
			while (start < header.size() && std::isspace(static_cast<unsigned char>(header[start])))
				++start;
			size_t end = start;
			while (end < header.size() && isTokenChar(header[end]))
				++end;
			size_t next = end;
			while (next < header.size() && (header[next] == ' ' || header[next] == '\t'))
				++next;
			if (end > start && next > end && (next == header.size() || header[next] != '=')) {
				challenges.push_back(current);
				current.clear();
				continue;
			}
		}
		if (c == '"') quoted = true;
		current += c;
	}
	challenges.push_back(current);
	return challenges;
}

bool parseAuthChallenge(const std::string &value, std::string &scheme,
                        std::vector<std::pair<std::string, std::string>> &parameters) {
	size_t pos = 0;
	while (pos < value.size() && std::isspace(static_cast<unsigned char>(value[pos])))
		++pos;
	const size_t schemeEnd = value.find_first_of(" \t", pos);
	if (schemeEnd == std::string::npos) return false;
	scheme = lower(value.substr(pos, schemeEnd - pos));
	pos = schemeEnd;
	parameters.clear();
	while (pos < value.size()) {
		while (pos < value.size() && (std::isspace(static_cast<unsigned char>(value[pos])) || value[pos] == ','))
			++pos;
		if (pos >= value.size()) break;
		const size_t equal = value.find('=', pos);
		if (equal == std::string::npos) return false;
		std::string name = value.substr(pos, equal - pos);
		while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())))
			name.pop_back();
		name = lower(name);
		pos = equal + 1;
		while (pos < value.size() && std::isspace(static_cast<unsigned char>(value[pos])))
			++pos;
		std::string item;
		if (pos < value.size() && value[pos] == '"') {
			++pos;
			bool closed = false;
			while (pos < value.size()) {
				if (value[pos] == '\\' && pos + 1 < value.size()) {
					item += value[pos + 1];
					pos += 2;
				} else if (value[pos] == '"') {
					++pos;
					closed = true;
					break;
				} else {
					item += value[pos++];
				}
			}
			if (!closed) return false;
		} else {
			const size_t end = value.find(',', pos);
			item = value.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
			while (!item.empty() && std::isspace(static_cast<unsigned char>(item.back())))
				item.pop_back();
			pos = end == std::string::npos ? value.size() : end;
		}
		parameters.emplace_back(std::move(name), std::move(item));
	}
	return true;
}

bool parseDigestChallenge(const std::string &value, DigestChallenge &challenge) {
	std::string scheme;
	std::vector<std::pair<std::string, std::string>> parameters;
	if (!parseAuthChallenge(value, scheme, parameters) || scheme != "digest") return false;
	challenge = {};
	bool hasQop = false;
	std::string qop;
	for (const auto &[name, item] : parameters) {
		if (name == "realm")
			challenge.realm = item;
		else if (name == "nonce")
			challenge.nonce = item;
		else if (name == "opaque")
			challenge.opaque = item;
		else if (name == "algorithm")
			challenge.algorithm = item;
		else if (name == "stale")
			challenge.stale = lower(item) == "true";
		else if (name == "qop") {
			hasQop = true;
			qop = lower(item);
		}
	}
	if (hasQop) {
		size_t start = 0;
		while (start <= qop.size()) {
			size_t end = qop.find(',', start);
			if (end == std::string::npos) end = qop.size();
			std::string option = qop.substr(start, end - start);
			option.erase(0, option.find_first_not_of(" \t"));
			option.erase(option.find_last_not_of(" \t") + 1);
			if (option == "auth") challenge.qopAuth = true;
			start = end + 1;
		}
		challenge.qopUnsupported = !challenge.qopAuth;
	}
	return !challenge.nonce.empty();
}

std::string digestHashName(const std::string &algorithm) {
	const std::string name = lower(algorithm);
	if (name.empty() || name == "md5" || name == "md5-sess") return "MD5";
	if (name == "sha-256" || name == "sha-256-sess") return "SHA-256";
	return {};
}

std::string digestHa1(const std::string &hashName, const std::string &username, const std::string &realm,
                      const std::string &password) {
	return hash(hashName, username + ":" + realm + ":" + password);
}

std::string digestAuthorization(const DigestChallenge &challenge, const std::string &method, const std::string &uri,
                                const std::string &username, const std::string &ha1, const std::string &cnonce,
                                unsigned nonceCount) {
	const std::string hashName = digestHashName(challenge.algorithm);
	char nc[9];
	snprintf(nc, sizeof(nc), "%08x", nonceCount);
	std::string sessionHa1 = ha1;
	if (isSession(challenge.algorithm)) sessionHa1 = hash(hashName, ha1 + ":" + challenge.nonce + ":" + cnonce);
	const std::string ha2 = hash(hashName, method + ":" + uri);
	const std::string response =
	    challenge.qopAuth
	        ? hash(hashName, sessionHa1 + ":" + challenge.nonce + ":" + nc + ":" + cnonce + ":auth:" + ha2)
	        : hash(hashName, sessionHa1 + ":" + challenge.nonce + ":" + ha2);
	std::string header = "Digest username=" + quoted(username) + ", realm=" + quoted(challenge.realm) +
	                     ", nonce=" + quoted(challenge.nonce) + ", uri=" + quoted(uri) +
	                     ", response=" + quoted(response);
	if (!challenge.algorithm.empty()) header += ", algorithm=" + challenge.algorithm;
	if (!challenge.opaque.empty()) header += ", opaque=" + quoted(challenge.opaque);
	if (challenge.qopAuth) header += ", qop=auth, nc=" + std::string(nc) + ", cnonce=" + quoted(cnonce);
	return header;
}

} // namespace vantrope::internal
