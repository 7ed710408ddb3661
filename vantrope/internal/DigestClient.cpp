#include "vantrope/internal/DigestClient.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <re.h>

#include "vantrope/internal/DigestAuth.h"
#include "vantrope/internal/SipText.h"

namespace vantrope::internal {

namespace {
std::string randomHex(int bytes) {
	std::string out;
	for (int i = 0; i < bytes; ++i) {
		char pair[3];
		snprintf(pair, sizeof(pair), "%02x", QRandomGenerator::system()->bounded(256));
		out += pair;
	}
	return out;
}

bool onChallenge(const struct sip_hdr *header, const struct sip_msg *, void *arg) {
	DigestChallenge challenge;
	if (parseDigestChallenge(text(header->val), challenge))
		static_cast<std::vector<DigestChallenge> *>(arg)->push_back(challenge);
	return false;
}
} // namespace

void DigestClient::reset() {
	mAnswered.clear();
	mAttempts = 0;
}

std::string DigestClient::headers() const {
	std::string lines;
	for (const auto &[realm, line] : mAnswered)
		lines += line;
	return lines;
}

DigestClient::Answer DigestClient::answer(const struct sip_msg *response, const std::vector<Credential> &credentials,
                                          const std::string &username, const std::string &domain,
                                          const std::string &method, const std::string &uri) {
	Answer result;
	const bool proxy = response->scode == 407;
	std::vector<DigestChallenge> challenges;
	sip_msg_hdr_apply(response, true, proxy ? SIP_HDR_PROXY_AUTHENTICATE : SIP_HDR_WWW_AUTHENTICATE, &onChallenge,
	                  &challenges);
	// The strongest hash first.
	std::stable_sort(challenges.begin(), challenges.end(), [](const auto &a, const auto &b) {
		return digestHashName(a.algorithm) == "SHA-256" && digestHashName(b.algorithm) != "SHA-256";
	});
	const DigestChallenge *usable = nullptr;
	const Credential *credential = nullptr;
	for (const auto &challenge : challenges) {
		if (digestHashName(challenge.algorithm).empty() || challenge.qopUnsupported) continue;
		if (!usable) usable = &challenge;
		credential = findCredential(credentials, username, domain, challenge);
		if (credential) {
			usable = &challenge;
			break;
		}
	}
	if (!usable) return result;
	result.realm = usable->realm;
	result.hashName = digestHashName(usable->algorithm);
	// A realm answered before asks again without calling our nonce stale: it refused what we sent.
	if ((mAnswered.count(usable->realm) && !usable->stale) || ++mAttempts > kMaxAttempts) {
		result.outcome = Answer::Outcome::Refused;
		return result;
	}
	if (!credential) {
		result.outcome = Answer::Outcome::NoCredential;
		return result;
	}
	const std::string user = credential->userid.empty() ? credential->username : credential->userid;
	std::string ha1 = credential->ha1;
	if (ha1.empty() || credential->realm != usable->realm ||
	    digestHashName(credential->ha1Algorithm) != result.hashName) {
		ha1 = digestHa1(result.hashName, user, usable->realm, credential->password);
		result.credentialId = credential->id;
		result.learnedHa1 = ha1;
	}
	mAnswered[usable->realm] = std::string(proxy ? "Proxy-Authorization: " : "Authorization: ") +
	                           digestAuthorization(*usable, method, uri, user, ha1, randomHex(16), 1) + "\r\n";
	result.outcome = Answer::Outcome::Answered;
	return result;
}

} // namespace vantrope::internal
