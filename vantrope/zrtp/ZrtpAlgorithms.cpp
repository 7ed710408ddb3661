/*
 * Maps algorithm enums to their four-character wire names and back, and settles which algorithm of
 * each type a call uses. localAlgorithms() builds the list we offer and chooseAlgorithms() walks
 * that list against the peer's. Both lean on mandatoryAlgorithms(), so a Hello that leaves those
 * names out still yields a choice.
 */
#include "vantrope/zrtp/ZrtpAlgorithms.h"

#include <algorithm>

namespace vantrope::zrtp {

namespace {
bool contains(const std::vector<std::string> &list, const std::string &name) {
	return std::find(list.begin(), list.end(), name) != list.end();
}
} // namespace

std::string wireName(KeyAgreement keyAgreement) {
	switch (keyAgreement) {
	case KeyAgreement::X255:
		return "X255";
	case KeyAgreement::EC25:
		return "EC25";
	case KeyAgreement::DH3k:
		return "DH3k";
	}
	return {};
}

std::string wireName(AuthTag tag) {
	return tag == AuthTag::HS32 ? "HS32" : "HS80";
}

std::optional<KeyAgreement> keyAgreementFromWire(const std::string &name) {
	for (KeyAgreement candidate : {KeyAgreement::X255, KeyAgreement::EC25, KeyAgreement::DH3k})
		if (wireName(candidate) == name) return candidate;
	return std::nullopt;
}

std::string displayName(const std::string &wireName) {
	static const std::pair<const char *, const char *> names[] = {
	    {"AES1", "AES-128"}, {"X255", "X25519"},       {"EC25", "ECDH-256"},     {"DH3k", "DH-3072"},
	    {"S256", "SHA-256"}, {"HS32", "HMAC-SHA1-32"}, {"HS80", "HMAC-SHA1-80"}, {"B32 ", "Base32"},
	};
	for (const auto &[wire, display] : names)
		if (wireName == wire) return display;
	// The lookup above needs the blank of "B32 ", so trimming waits until no entry matched; an
	// unknown "XY  " comes back as "XY".
	std::string trimmed = wireName;
	while (!trimmed.empty() && trimmed.back() == ' ')
		trimmed.pop_back();
	return trimmed;
}

const AlgorithmLists &mandatoryAlgorithms() {
	static const AlgorithmLists mandatory = {{{"S256"}, {"AES1"}, {"HS32", "HS80"}, {"DH3k"}, {"B32 "}}};
	return mandatory;
}

AlgorithmLists localAlgorithms(const std::vector<KeyAgreement> &keyAgreements, const std::vector<AuthTag> &authTags) {
	AlgorithmLists lists;
	for (KeyAgreement keyAgreement : keyAgreements)
		lists[int(AlgorithmType::KeyAgreement)].push_back(wireName(keyAgreement));
	for (AuthTag tag : authTags)
		lists[int(AlgorithmType::AuthTag)].push_back(wireName(tag));
	// Appending at the end keeps the caller's preference: X255 alone becomes X255, DH3k, and HS80
	// alone becomes HS80, HS32.
	for (int type = 0; type < AlgorithmTypeCount; ++type)
		for (const std::string &name : mandatoryAlgorithms()[type])
			if (!contains(lists[type], name)) lists[type].push_back(name);
	return lists;
}

AlgorithmChoice chooseAlgorithms(const AlgorithmLists &ours, const AlgorithmLists &peers) {
	AlgorithmChoice choice;
	for (int type = 0; type < AlgorithmTypeCount; ++type) {
		for (const std::string &name : ours[type]) {
			// Our order decides, not the peer's: X255, EC25, DH3k against a peer listing DH3k,
			// EC25 gives EC25. A type without a match keeps an empty name.
			if (contains(peers[type], name) || contains(mandatoryAlgorithms()[type], name)) {
				choice[type] = name;
				break;
			}
		}
	}
	return choice;
}

} // namespace vantrope::zrtp
