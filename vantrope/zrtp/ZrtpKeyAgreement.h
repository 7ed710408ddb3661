#pragma once

#include <memory>

#include "vantrope/zrtp/ZrtpCrypto.h"

namespace vantrope::zrtp {

// One ephemeral key pair of a DH exchange and the shared secret it yields:
//   DH3k  RFC 3526 group 15 (3072-bit MODP, g = 2), 256-bit exponent; pv 384 bytes
//   EC25  ECDH on P-256; pv is x | y, 64 bytes; the result is x, 32 bytes
//   X255  X25519; pv and result 32 bytes
class ZrtpKeyAgreement {
public:
	explicit ZrtpKeyAgreement(KeyAgreement type);
	~ZrtpKeyAgreement();
	ZrtpKeyAgreement(const ZrtpKeyAgreement &) = delete;
	ZrtpKeyAgreement &operator=(const ZrtpKeyAgreement &) = delete;

	KeyAgreement type() const { return mType; }
	static size_t publicValueSize(KeyAgreement type);
	// Our public value, as a DHPart carries it.
	const Bytes &publicValue() const { return mPublicValue; }
	// The DH result with the peer's public value; empty when that value is
	// refused: of the wrong size, 0, 1 or p−1 or out of range (DH3k), not a
	// point of the curve (EC25), or of low order (X255).
	Bytes agree(ByteView peerValue) const;

private:
	struct Keys;
	KeyAgreement mType;
	std::unique_ptr<Keys> mKeys;
	Bytes mPublicValue;
};

} // namespace vantrope::zrtp
