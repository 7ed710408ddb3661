/*
 * Turns the DH result into s0, and s0 into the short authentication string, by laying out fields
 * in a fixed order and hashing them. The initiator's ZID goes first, so both ends must pass the
 * two ZIDs by role and not as ours and theirs, or their secrets differ.
 */
#include "vantrope/zrtp/ZrtpKeyDerivation.h"

#include <openssl/crypto.h>

namespace vantrope::zrtp {

namespace {
constexpr const char B32Alphabet[] = "ybndrfg8ejkmcpqxot1uwisza345h769";

void putWordBytes(Bytes &out, uint32_t value) {
	const uint8_t bytes[] = {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
	out.insert(out.end(), bytes, bytes + 4);
}
} // namespace

Bytes kdfContext(const Zid &zidI, const Zid &zidR, const Hash &totalHash) {
	Bytes context(zidI.begin(), zidI.end());
	context.insert(context.end(), zidR.begin(), zidR.end());
	context.insert(context.end(), totalHash.begin(), totalHash.end());
	return context;
}

Hash deriveS0(ByteView dhResult, const Zid &zidI, const Zid &zidR, const Hash &totalHash,
              const std::optional<Hash> &s1) {
	Bytes counter;
	putWordBytes(counter, 1);
	Bytes lengths;
	// The length is hashed even without s1: 00 00 00 20 for a 32-byte secret, else four zero bytes
	// followed by nothing.
	putWordBytes(lengths, s1 ? uint32_t(s1->size()) : 0);
	Bytes tail;
	putWordBytes(tail, 0);
	putWordBytes(tail, 0);
	return sha256({counter, dhResult, view("ZRTP-HMAC-KDF"), zidI, zidR, totalHash, lengths,
	               s1 ? ByteView(*s1) : ByteView(), tail});
}

uint32_t sasValue(ByteView s0, ByteView context) {
	Bytes hash = kdf(s0, "SAS", context, 256);
	const uint32_t value = uint32_t(hash[0]) << 24 | uint32_t(hash[1]) << 16 | uint32_t(hash[2]) << 8 | hash[3];
	OPENSSL_cleanse(hash.data(), hash.size());
	return value;
}

std::string sasBase32(uint32_t value) {
	std::string text;
	// Shifts of 27, 22, 17 and 12 leave the low 12 bits unused; 0x08000000 gives the indexes 1, 0,
	// 0, 0 and so "byyy".
	for (int i = 0; i < 4; ++i)
		text += B32Alphabet[(value >> (27 - 5 * i)) & 31];
	return text;
}

char base32Character(uint32_t index) {
	// The mask keeps the read inside the alphabet; 32 wraps round to 'y'.
	return B32Alphabet[index & 31];
}

} // namespace vantrope::zrtp
