#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "vantrope/zrtp/ZrtpCrypto.h"

// The secrets of a DH-mode exchange (RFC 6189 §4.4.1.4, §4.5) from the values
// both sides hold once the DHPart messages have crossed.
namespace vantrope::zrtp {

// KDF_Context = ZIDi | ZIDr | total_hash.
Bytes kdfContext(const Zid &zidI, const Zid &zidR, const Hash &totalHash);
// s0 = hash(counter | DHResult | "ZRTP-HMAC-KDF" | ZIDi | ZIDr | total_hash | len(s1) | s1 | len(s2) | len(s3)),
// with s1 the retained secret both sides matched (none: length 0) and no auxiliary nor PBX secret.
Hash deriveS0(ByteView dhResult, const Zid &zidI, const Zid &zidR, const Hash &totalHash,
              const std::optional<Hash> &s1);
// sasvalue: the leftmost 32 bits of KDF(s0, "SAS", KDF_Context, 256).
uint32_t sasValue(ByteView s0, ByteView context);
// The B32 rendering: the leftmost 20 bits of sasvalue, five bits a character.
std::string sasBase32(uint32_t sasValue);
// One character of the B32 alphabet (index below 32).
char base32Character(uint32_t index);

} // namespace vantrope::zrtp
