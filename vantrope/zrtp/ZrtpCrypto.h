#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vantrope/zrtp/ZrtpAlgorithms.h"

// The hash, MAC, KDF and cipher of the exchange (S256 and AES1), over OpenSSL.
namespace vantrope::zrtp {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView view(std::string_view text) {
	return {reinterpret_cast<const uint8_t *>(text.data()), text.size()};
}

// SHA-256 of the parts, concatenated.
Hash sha256(std::initializer_list<ByteView> parts);
// HMAC-SHA-256 of the parts, concatenated.
Hash hmacSha256(ByteView key, std::initializer_list<ByteView> parts);
// The first 64 bits of the HMAC: the MAC field of Hello, Commit, DHPart and Confirm.
Mac truncatedMac(ByteView key, ByteView data);
// KDF(KI, Label, Context, L) = HMAC(KI, 0x00000001 | Label | 0x00 | Context | L), first L bits.
Bytes kdf(ByteView key, std::string_view label, ByteView context, unsigned bits);
// AES-128 in 128-bit CFB mode; the key and IV are 16 bytes.
Bytes aesCfb(ByteView key, ByteView iv, ByteView data, bool encrypt);
// From OpenSSL's generator; aborts if it cannot deliver, since no key may come from a weak source.
void randomBytes(std::span<uint8_t> out);
// CRC-32C (Castagnoli), as the packet trailer uses it.
uint32_t crc32c(ByteView data);
// Lower-case hexadecimal, two digits a byte.
std::string toHex(ByteView bytes);
// Constant-time comparison of two buffers of equal length.
bool sameBytes(ByteView a, ByteView b);

} // namespace vantrope::zrtp
