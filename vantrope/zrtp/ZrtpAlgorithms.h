#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrope::zrtp {

using Hash = std::array<uint8_t, 32>; // SHA-256 output, hash images, hvi
using Mac = std::array<uint8_t, 8>;   // truncated HMAC of a message, secret ids
using Zid = std::array<uint8_t, 12>;  // ZRTP endpoint identifier

// The five kinds of algorithm a Hello lists and a Commit chooses, in their wire order.
enum class AlgorithmType { Hash = 0, Cipher = 1, AuthTag = 2, KeyAgreement = 3, Sas = 4 };
constexpr int AlgorithmTypeCount = 5;

// Wire names are four characters ("S256", "AES1", "HS80", "EC25", "B32 ").
using AlgorithmLists = std::array<std::vector<std::string>, AlgorithmTypeCount>;
using AlgorithmChoice = std::array<std::string, AlgorithmTypeCount>;

// Key agreements we implement, in our order of preference. None is post-quantum:
// OpenSSL 3.0 has no such key exchange.
enum class KeyAgreement { X255, EC25, DH3k };
// SRTP authentication tags.
enum class AuthTag { HS80, HS32 };

std::string wireName(KeyAgreement keyAgreement);
std::string wireName(AuthTag tag);
std::optional<KeyAgreement> keyAgreementFromWire(const std::string &name);

// What the call statistics show for a wire name:
//   cipher        "AES1" → "AES-128"
//   key agreement "X255" → "X25519", "EC25" → "ECDH-256", "DH3k" → "DH-3072"
//   hash          "S256" → "SHA-256"
//   auth tag      "HS32" → "HMAC-SHA1-32", "HS80" → "HMAC-SHA1-80"
//   SAS           "B32 " → "Base32"
// An unknown name is returned unchanged, trailing blanks removed.
std::string displayName(const std::string &wireName);

// The negotiated algorithms as call statistics show them (see displayName()).
struct ZrtpAlgorithmNames {
	std::string cipher;
	std::string keyAgreement;
	std::string hash;
	std::string authTag;
	std::string sas;
	bool postQuantum = false; // never: OpenSSL 3.0 has no post-quantum key agreement
};

// The algorithms every endpoint implements: implied when a Hello omits them.
const AlgorithmLists &mandatoryAlgorithms();

// The algorithms this endpoint offers, in preference order: the given key
// agreements and tags, the mandatory ones appended when missing.
AlgorithmLists localAlgorithms(const std::vector<KeyAgreement> &keyAgreements, const std::vector<AuthTag> &authTags);

// The choice of a Commit sender: for each type, the first of our own list that
// the peer offers (its Hello list plus the implied mandatory ones). Never
// fails while our lists contain the mandatory algorithms.
AlgorithmChoice chooseAlgorithms(const AlgorithmLists &ours, const AlgorithmLists &peers);

} // namespace vantrope::zrtp
