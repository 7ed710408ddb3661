/*
 * Makes the key and certificate for DTLS handshakes and the TLS context that holds them. create
 * generates a key, has selfSigned issue a certificate for it, passes both to libre as PEM text,
 * and then sets the SRTP suites and the peer check on the context. The fingerprint is read back
 * from that context and written in the form SDP carries. A failure in making or loading the
 * certificate is logged and gives null, so callers never get a half-made identity.
 */
#include "vantrope/media/DtlsIdentity.h"

#include <cstdio>
#include <cstring>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include "vantrope/internal/Log.h"
#include "vantrope/zrtp/OpenSslPointer.h"

// Exported by libre 1.1.0 but missing from its headers: the context's SSL_CTX.
extern "C" void *tls_openssl_context(const struct tls *tls);

namespace vantrope::media {

namespace {
using zrtp::OpenSslPointer;

// BIO_get_mem_data only points into the BIO's own buffer, so the text is copied out while the BIO
// still exists.
std::string pemOf(BIO *bio) {
	char *data = nullptr;
	const long size = BIO_get_mem_data(bio, &data);
	return size > 0 ? std::string(data, static_cast<size_t>(size)) : std::string();
}

// A self-signed certificate for `key`, valid from yesterday (clocks differ) for a month.
OpenSslPointer<X509, X509_free> selfSigned(EVP_PKEY *key) {
	OpenSslPointer<X509, X509_free> certificate(X509_new());
	if (!certificate) return nullptr;
	uint64_t serial = 0;
	RAND_bytes(reinterpret_cast<unsigned char *>(&serial), sizeof serial);
	// X.509 counts versions from zero: 2 means version 3.
	X509_set_version(certificate.get(), 2);
	// The shift keeps the number below 2^63, so it encodes as a positive integer in at most eight
	// bytes.
	ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate.get()), serial >> 1);
	X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -24 * 3600);
	X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 30 * 24 * 3600);
	X509_NAME *name = X509_get_subject_name(certificate.get());
	X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("vantrope"), -1, -1,
	                           0);
	// Issuer and subject being equal is what makes the certificate self-issued. Signing comes last
	// because the signature covers the fields set before it.
	X509_set_issuer_name(certificate.get(), name);
	if (X509_set_pubkey(certificate.get(), key) != 1 || X509_sign(certificate.get(), key, EVP_sha256()) == 0)
		return nullptr;
	return certificate;
}

// Trust comes from the fingerprint of the peer's SDP, compared once the
// handshake is done: a self-signed chain proves nothing by itself.
int acceptForFingerprintCheck(int, X509_STORE_CTX *) {
	// Returning 1 lets the handshake finish with whatever certificate the peer shows, so no media
	// may flow before DtlsSrtp::verify has compared the fingerprint.
	return 1;
}
} // namespace

std::shared_ptr<DtlsIdentity> DtlsIdentity::create() {
	OpenSslPointer<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
	auto certificate = key ? selfSigned(key.get()) : nullptr;
	OpenSslPointer<BIO, BIO_free> certificatePem(BIO_new(BIO_s_mem()));
	// A secure-memory BIO, since this one holds the private key in plain PEM.
	OpenSslPointer<BIO, BIO_free> keyPem(BIO_new(BIO_s_secmem()));
	if (!certificate || !certificatePem || !keyPem ||
	    PEM_write_bio_X509(certificatePem.get(), certificate.get()) != 1 ||
	    PEM_write_bio_PrivateKey(keyPem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
		internal::logError("DTLS: no certificate could be made; calls cannot use DTLS-SRTP");
		return nullptr;
	}
	// The constructor is private, which rules out make_shared.
	std::shared_ptr<DtlsIdentity> identity(new DtlsIdentity());
	const std::string certificateText = pemOf(certificatePem.get());
	std::string keyText = pemOf(keyPem.get());
	int error = tls_alloc(identity->mTls.out(), TLS_METHOD_DTLS, nullptr, nullptr);
	if (!error)
		error = tls_set_certificate_pem(identity->mTls.get(), certificateText.c_str(), certificateText.size(),
		                                keyText.c_str(), keyText.size());
	// Outside the error chain on purpose: the string's copy of the private key is wiped whether or
	// not libre took it.
	OPENSSL_cleanse(keyText.data(), keyText.size());
	// Both suites use a 16-byte key and a 14-byte salt, the 30 bytes DtlsSrtp::verify asks for. A
	// suite with other lengths would need a change there too.
	if (!error) error = tls_set_srtp(identity->mTls.get(), "SRTP_AES128_CM_SHA1_80:SRTP_AES128_CM_SHA1_32");
	uint8_t digest[32];
	if (!error) error = tls_fingerprint(identity->mTls.get(), TLS_FINGERPRINT_SHA256, digest, sizeof digest);
	if (error) {
		internal::logError("DTLS: the certificate cannot be used (" + std::string(strerror(error)) +
		                   "); calls cannot use DTLS-SRTP");
		return nullptr;
	}
	// Both ends show a certificate: the server asks the client for one.
	SSL_CTX_set_verify(static_cast<SSL_CTX *>(tls_openssl_context(identity->mTls.get())),
	                   SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, &acceptForFingerprintCheck);
	identity->mFingerprint = "sha-256 ";
	for (size_t i = 0; i < sizeof digest; ++i) {
		char pair[4];
		// Bytes AB and CD become "AB:CD": the colon goes before a byte except the first. Four
		// characters hold colon, two digits and the terminator.
		std::snprintf(pair, sizeof pair, i ? ":%02X" : "%02X", digest[i]);
		identity->mFingerprint += pair;
	}
	return identity;
}

} // namespace vantrope::media
