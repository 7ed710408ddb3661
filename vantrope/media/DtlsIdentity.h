#pragma once

#include <memory>
#include <string>

#include "vantrope/internal/ReHandle.h"

namespace vantrope::media {

// What a core shows in the DTLS-SRTP handshakes of its calls: a P-256 key and
// a self-signed certificate made for this run of the core, which peers trust
// through the fingerprint of our SDP. Made and used in the network thread.
class DtlsIdentity {
public:
	// Null when no certificate can be made.
	static std::shared_ptr<DtlsIdentity> create();
	DtlsIdentity(const DtlsIdentity &) = delete;
	DtlsIdentity &operator=(const DtlsIdentity &) = delete;

	struct tls *context() const {
		return mTls.get();
	}
	// As "a=fingerprint" carries it: "sha-256 AB:CD:…".
	const std::string &fingerprint() const { return mFingerprint; }

private:
	DtlsIdentity() = default;

	internal::ReHandle<struct tls> mTls;
	std::string mFingerprint;
};

} // namespace vantrope::media
