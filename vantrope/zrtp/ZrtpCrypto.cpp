/*
 * Wraps OpenSSL's digest, HMAC, cipher and random generator for the exchange, and adds a
 * table-driven CRC, hex text and a comparison. truncatedMac() and kdf() both rest on hmacSha256()
 * and differ in what they feed it and how much of the output they keep. A failed OpenSSL call ends
 * the process through cryptoFailure(), so callers have no error to check.
 */
#include "vantrope/zrtp/ZrtpCrypto.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "vantrope/internal/Log.h"
#include "vantrope/zrtp/OpenSslPointer.h"

namespace vantrope::zrtp {

namespace {
[[noreturn]] void cryptoFailure(const char *what) {
	// Only an exhausted process or a broken OpenSSL gets here; going on would
	// risk keys from a failed call.
	internal::logError(std::string("ZRTP: OpenSSL failed in ") + what);
	std::abort();
}

EVP_MAC *hmacAlgorithm() {
	// Fetched once and kept for the life of the process; the language makes this initialisation
	// run once even when several threads arrive together.
	static EVP_MAC *const mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
	if (!mac) cryptoFailure("EVP_MAC_fetch");
	return mac;
}

void putWord(uint8_t *out, uint32_t value) {
	out[0] = uint8_t(value >> 24);
	out[1] = uint8_t(value >> 16);
	out[2] = uint8_t(value >> 8);
	out[3] = uint8_t(value);
}
} // namespace

Hash sha256(std::initializer_list<ByteView> parts) {
	OpenSslPointer<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
	if (!context || !EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr)) cryptoFailure("SHA-256");
	for (ByteView part : parts)
		if (!EVP_DigestUpdate(context.get(), part.data(), part.size())) cryptoFailure("SHA-256");
	Hash out;
	unsigned size = 0;
	if (!EVP_DigestFinal_ex(context.get(), out.data(), &size) || size != out.size()) cryptoFailure("SHA-256");
	return out;
}

Hash hmacSha256(ByteView key, std::initializer_list<ByteView> parts) {
	OpenSslPointer<EVP_MAC_CTX, EVP_MAC_CTX_free> context(EVP_MAC_CTX_new(hmacAlgorithm()));
	// The parameter constructor wants a non-const pointer, hence the local array, which must
	// outlive EVP_MAC_init(). The size 0 below makes OpenSSL measure the string itself.
	char digest[] = "SHA256";
	const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
	                             OSSL_PARAM_construct_end()};
	// OpenSSL refuses an empty key pointer even with a zero length.
	static const uint8_t noKey = 0;
	if (!context || !EVP_MAC_init(context.get(), key.empty() ? &noKey : key.data(), key.size(), params))
		cryptoFailure("HMAC");
	for (ByteView part : parts)
		if (!EVP_MAC_update(context.get(), part.data(), part.size())) cryptoFailure("HMAC");
	Hash out;
	size_t size = 0;
	if (!EVP_MAC_final(context.get(), out.data(), &size, out.size()) || size != out.size()) cryptoFailure("HMAC");
	return out;
}

Mac truncatedMac(ByteView key, ByteView data) {
	const Hash full = hmacSha256(key, {data});
	Mac mac;
	std::copy_n(full.begin(), mac.size(), mac.begin());
	return mac;
}

Bytes kdf(ByteView key, std::string_view label, ByteView context, unsigned bits) {
	uint8_t counter[4], length[4];
	putWord(counter, 1);
	putWord(length, bits);
	const uint8_t separator = 0;
	const Hash full = hmacSha256(key, {counter, view(label), {&separator, 1}, context, length});
	// Cuts to whole bytes and at most one HMAC output, which is why the counter stays at 1: 128
	// bits give 16 bytes, 256 give 32, and 512 would still give 32.
	return Bytes(full.begin(), full.begin() + std::min<size_t>(bits / 8, full.size()));
}

Bytes aesCfb(ByteView key, ByteView iv, ByteView data, bool encrypt) {
	OpenSslPointer<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
	// OpenSSL takes bare pointers and reads 16 bytes from each, so the sizes have to be checked
	// before the call.
	if (!context || key.size() != 16 || iv.size() != 16 ||
	    !EVP_CipherInit_ex(context.get(), EVP_aes_128_cfb128(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0))
		cryptoFailure("AES-CFB");
	// CFB returns as many bytes as it gets; the extra block is only room for OpenSSL, and the
	// resize below removes it.
	Bytes out(data.size() + 16);
	int written = 0, tail = 0;
	if (!EVP_CipherUpdate(context.get(), out.data(), &written, data.data(), int(data.size())) ||
	    !EVP_CipherFinal_ex(context.get(), out.data() + written, &tail))
		cryptoFailure("AES-CFB");
	out.resize(size_t(written + tail));
	return out;
}

void randomBytes(std::span<uint8_t> out) {
	// RAND_bytes() can also return -1, which a plain truth test would take for success.
	if (!out.empty() && RAND_bytes(out.data(), int(out.size())) != 1) cryptoFailure("RAND_bytes");
}

// Works on the low bit first, so the shifts go right and the table holds the effect of each byte
// value. The register starts as all ones and is inverted at the end; empty input gives 0.
uint32_t crc32c(ByteView data) {
	static const auto table = [] {
		std::array<uint32_t, 256> entries{};
		for (uint32_t i = 0; i < 256; ++i) {
			uint32_t value = i;
			for (int bit = 0; bit < 8; ++bit)
				value = (value & 1) ? (value >> 1) ^ 0x82F63B78u : value >> 1;
			entries[i] = value;
		}
		return entries;
	}();
	uint32_t crc = 0xFFFFFFFFu;
	for (uint8_t byte : data)
		crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
	return ~crc;
}

std::string toHex(ByteView bytes) {
	static const char digits[] = "0123456789abcdef";
	std::string text;
	text.reserve(bytes.size() * 2);
	for (uint8_t byte : bytes) {
		text += digits[byte >> 4];
		text += digits[byte & 0xF];
	}
	return text;
}

bool sameBytes(ByteView a, ByteView b) {
	// The size test comes first because CRYPTO_memcmp() reads a.size() bytes from both buffers.
	return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace vantrope::zrtp
