/*
 * Makes one key pair per object and combines its private half with the peer's public value. DH3k
 * works on big numbers, EC25 and X255 on OpenSSL key objects. The constructor sets the private
 * part and mPublicValue together and aborts the process if it cannot; agree() changes neither and
 * reports a refused peer value as an empty result.
 */
#include "vantrope/zrtp/ZrtpKeyAgreement.h"

#include <algorithm>
#include <cstdlib>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include "vantrope/internal/Log.h"
#include "vantrope/zrtp/OpenSslPointer.h"

namespace vantrope::zrtp {

namespace {
using Bignum = OpenSslPointer<BIGNUM, BN_clear_free>;
using Key = OpenSslPointer<EVP_PKEY, EVP_PKEY_free>;
using KeyContext = OpenSslPointer<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;

// 3072 bits in bytes. Public values and results are padded to this width.
constexpr size_t Dh3kSize = 384;
constexpr int Dh3kExponentBits = 256;
constexpr size_t Ec25PointSize = 65; // 0x04 | x | y

[[noreturn]] void keyFailure(const char *what) {
	internal::logError(std::string("ZRTP: cannot make a key pair: ") + what);
	std::abort();
}

const BIGNUM *dh3kPrime() {
	// Made at the first use, then shared by all DH3k objects and never freed.
	static const BIGNUM *const prime = BN_get_rfc3526_prime_3072(nullptr);
	if (!prime) keyFailure("RFC 3526 prime");
	return prime;
}

// g^e mod p, or peer^e mod p, in constant time in the exponent.
Bignum modExp(const BIGNUM *base, const BIGNUM *exponent) {
	Bignum result(BN_new());
	OpenSslPointer<BN_CTX, BN_CTX_free> context(BN_CTX_new());
	if (!result || !context ||
	    !BN_mod_exp_mont_consttime(result.get(), base, exponent, dh3kPrime(), context.get(), nullptr))
		return nullptr;
	return result;
}

// The shared secret of our key with the peer's; empty when OpenSSL refuses the peer's key.
Bytes derive(EVP_PKEY *ours, EVP_PKEY *peer) {
	KeyContext context(EVP_PKEY_CTX_new_from_pkey(nullptr, ours, nullptr));
	size_t size = 0;
	// The last argument of EVP_PKEY_derive_set_peer_ex() asks OpenSSL to validate the peer's key.
	// These calls may fail with 0 or a negative value, hence the tests for <= 0.
	if (!context || EVP_PKEY_derive_init(context.get()) <= 0 ||
	    EVP_PKEY_derive_set_peer_ex(context.get(), peer, 1) <= 0 || EVP_PKEY_derive(context.get(), nullptr, &size) <= 0)
		return {};
	// The call with a null buffer gave only an upper bound; the second call sets the true length,
	// to which the secret is then cut.
	Bytes secret(size);
	if (EVP_PKEY_derive(context.get(), secret.data(), &size) <= 0) return {};
	secret.resize(size);
	return secret;
}

// Puts back the 0x04 prefix that the wire form leaves out. The copy has no bound of its own:
// `value` must be exactly 64 bytes, which agree() checks before calling.
Key ec25PeerKey(ByteView value) {
	uint8_t point[Ec25PointSize];
	point[0] = 0x04;
	std::copy(value.begin(), value.end(), point + 1);
	char group[] = "P-256";
	OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_PKEY_PARAM_GROUP_NAME, group, 0),
	                       OSSL_PARAM_construct_octet_string(OSSL_PKEY_PARAM_PUB_KEY, point, sizeof point),
	                       OSSL_PARAM_construct_end()};
	KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
	EVP_PKEY *key = nullptr;
	if (!context || EVP_PKEY_fromdata_init(context.get()) <= 0 ||
	    EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, params) <= 0)
		return nullptr;
	return Key(key);
}
} // namespace

// One member stays null, depending on the type. Both free what they hold, and BN_clear_free() also
// wipes the exponent.
struct ZrtpKeyAgreement::Keys {
	Bignum exponent; // DH3k
	Key key;         // EC25, X255
};

ZrtpKeyAgreement::ZrtpKeyAgreement(KeyAgreement type) : mType(type), mKeys(std::make_unique<Keys>()) {
	switch (type) {
	case KeyAgreement::DH3k: {
		// Taken from OpenSSL's secure heap if the process has set one up, else from the ordinary
		// one. BN_RAND_TOP_ONE below sets the highest bit, so the exponent lies between 2^255 and
		// 2^256 - 1.
		mKeys->exponent.reset(BN_secure_new());
		Bignum generator(BN_new());
		if (!mKeys->exponent || !generator || !BN_set_word(generator.get(), 2) ||
		    !BN_priv_rand(mKeys->exponent.get(), Dh3kExponentBits, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY))
			keyFailure("DH3k exponent");
		// Marks the exponent as secret, so that OpenSSL chooses its constant-time code for it.
		BN_set_flags(mKeys->exponent.get(), BN_FLG_CONSTTIME);
		const Bignum value = modExp(generator.get(), mKeys->exponent.get());
		mPublicValue.resize(Dh3kSize);
		// Pads with leading zeros. A value whose top byte happens to be 0 would otherwise come out
		// as 383 bytes, and the peer would refuse its size.
		if (!value || BN_bn2binpad(value.get(), mPublicValue.data(), int(Dh3kSize)) != int(Dh3kSize))
			keyFailure("DH3k");
		break;
	}
	case KeyAgreement::EC25: {
		mKeys->key.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
		uint8_t point[Ec25PointSize];
		size_t size = 0;
		// 65 bytes starting with 0x04 are an uncompressed point, the one form from which x and y
		// can be taken directly.
		if (!mKeys->key ||
		    !EVP_PKEY_get_octet_string_param(mKeys->key.get(), OSSL_PKEY_PARAM_ENCODED_PUBLIC_KEY, point, sizeof point,
		                                     &size) ||
		    size != Ec25PointSize || point[0] != 0x04)
			keyFailure("EC25");
		mPublicValue.assign(point + 1, point + Ec25PointSize);
		break;
	}
	case KeyAgreement::X255: {
		mKeys->key.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "X25519"));
		mPublicValue.resize(32);
		size_t size = mPublicValue.size();
		if (!mKeys->key || !EVP_PKEY_get_raw_public_key(mKeys->key.get(), mPublicValue.data(), &size) || size != 32)
			keyFailure("X255");
		break;
	}
	}
}

// Defined here because unique_ptr needs the complete Keys to delete it, and the header only
// declares that type.
ZrtpKeyAgreement::~ZrtpKeyAgreement() = default;

size_t ZrtpKeyAgreement::publicValueSize(KeyAgreement type) {
	switch (type) {
	case KeyAgreement::DH3k:
		return Dh3kSize;
	case KeyAgreement::EC25:
		return Ec25PointSize - 1;
	case KeyAgreement::X255:
		return 32;
	}
	return 0;
}

Bytes ZrtpKeyAgreement::agree(ByteView peerValue) const {
	// Must come before the switch: ec25PeerKey() copies into a fixed buffer and relies on this
	// size.
	if (peerValue.size() != publicValueSize(mType)) return {};
	Bytes secret;
	switch (mType) {
	case KeyAgreement::DH3k: {
		// 1 < pv < p − 1: 0, 1 and p − 1 would force a known result.
		Bignum peer(BN_bin2bn(peerValue.data(), int(peerValue.size()), nullptr));
		Bignum limit(BN_dup(dh3kPrime()));
		if (!peer || !limit || !BN_sub_word(limit.get(), 1)) break;
		// `limit` is now p - 1. Leaving the switch here keeps `secret` empty, which is how a
		// refusal reaches the caller.
		if (BN_cmp(peer.get(), BN_value_one()) <= 0 || BN_cmp(peer.get(), limit.get()) >= 0) break;
		const Bignum result = modExp(peer.get(), mKeys->exponent.get());
		secret.resize(Dh3kSize);
		// Padded like the public value, so that both ends hash the same 384 bytes even when the
		// result starts with zeros.
		if (!result || BN_bn2binpad(result.get(), secret.data(), int(Dh3kSize)) != int(Dh3kSize)) secret.clear();
		break;
	}
	case KeyAgreement::EC25: {
		// A pair x, y that is not on the curve fails here or in derive(); either way `secret`
		// stays empty.
		const Key peer = ec25PeerKey(peerValue);
		if (peer) secret = derive(mKeys->key.get(), peer.get());
		break;
	}
	case KeyAgreement::X255: {
		const Key peer(EVP_PKEY_new_raw_public_key_ex(nullptr, "X25519", nullptr, peerValue.data(), peerValue.size()));
		if (peer) secret = derive(mKeys->key.get(), peer.get());
		// A low-order point gives all zeros; OpenSSL refuses it too.
		if (std::all_of(secret.begin(), secret.end(), [](uint8_t byte) { return byte == 0; })) secret.clear();
		break;
	}
	}
	// What OpenSSL queued on a refused value must not reach the next TLS user of this thread.
	if (secret.empty()) ERR_clear_error();
	return secret;
}

} // namespace vantrope::zrtp
