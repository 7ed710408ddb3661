/*
 * Owns the libre SIP stack with its DNS client, request listeners, transports and TLS context.
 * open() builds them in order of dependence and stores the settings and local addresses;
 * ensureTls() uses these later to add TLS on demand. During a handshake OpenSSL calls back into
 * verifyCertificate(), which finds its stack through the context and leaves the text of a refusal
 * for takeTlsError(). close() takes everything down.
 */
#include "vantrope/internal/SipStack.h"

#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>

#include "vantrope/internal/AddressScreen.h"
#include "vantrope/internal/Log.h"

// Exported by libre 1.1.0 but missing from its headers: the context's SSL_CTX.
extern "C" void *tls_openssl_context(const struct tls *tls);

namespace vantrope::internal {

namespace {
// The slot of an SSL_CTX that holds its SipStack. It is reserved once per process, so ensureTls()
// and verifyCertificate() use the same one.
int contextIndex() {
	static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
	return index;
}

// Anything outside 1 to 65535 becomes port 0, which lets the system choose. A setting of -1 thus
// listens on a free port, while the callers treat a setting of 0 as transport off.
uint16_t portOf(int setting) {
	return setting > 0 && setting <= 65535 ? static_cast<uint16_t>(setting) : 0;
}
} // namespace

SipStack::SipStack() = default;

SipStack::~SipStack() {
	close();
}

int SipStack::open(const Settings &settings) {
	mSettings = settings;
	// An unset address means that no IPv6 transport was added beside the main ones; localAddress()
	// and ensureTls() test for it.
	sa_init(&mLocal6, AF_UNSPEC);
	mHasIpv6 = false;
	struct sa servers[4];
	uint32_t count = 4;
	char domain[64] = "";
	// `count` goes in as the room in the array and comes back as the servers found. Finding none
	// is not fatal: the client then starts with an empty list.
	if (dns_srv_get(domain, sizeof(domain), servers, &count) != 0) count = 0;
	int error = dnsc_alloc(mDnsClient.out(), nullptr, servers, count);
	if (error) return error;
	error = sip_alloc(mSip.out(), mDnsClient.get(), 32, 32, 32, settings.userAgent.c_str(), nullptr, nullptr);
	if (!error) error = sip_listen(mRequests.out(), mSip.get(), true, &SipStack::onRequest, this);
	if (error) return error;
	return addTransports(settings);
}

int SipStack::listenForEvents() {
	// A repeated call keeps the existing listener, and a call before open() gets EINVAL.
	if (mEvents) return 0;
	return mSip ? sipevent_listen(mEvents.out(), mSip.get(), 32, 32, nullptr, nullptr) : EINVAL;
}

bool SipStack::onRequest(const struct sip_msg *msg, void *arg) {
	sendWithoutDelay(msg);
	// Otherwise handled by the services' own listeners, which come after this one.
	return AddressScreen::refuse(static_cast<SipStack *>(arg)->sip(), msg);
}

void SipStack::sendWithoutDelay(const struct sip_msg *msg) {
	// TCP_NODELAY exists only on stream connections, so UDP messages are left alone.
	if (!msg || (msg->tp != SIP_TRANSP_TCP && msg->tp != SIP_TRANSP_TLS)) return;
	const struct tcp_conn *connection = sip_msg_tcpconn(msg);
	const int fd = connection ? tcp_conn_fd(connection) : -1;
	const int on = 1;
	// Stops TCP from holding back a small message until earlier data is acknowledged.
	if (fd >= 0) setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
}

int SipStack::addTransports(const Settings &settings) {
	// The address others can reach us at; the loopback when the machine has no route out.
	if (!settings.bindAddress.empty()) {
		if (sa_set_str(&mLocal, settings.bindAddress.c_str(), 0) != 0) return EINVAL;
	} else if (net_default_source_addr_get(AF_INET, &mLocal) != 0) {
		sa_set_str(&mLocal, "127.0.0.1", 0);
	}
	// The configured address may itself be IPv6; the main transports then cover that family and
	// the second set is skipped.
	mHasIpv6 = sa_af(&mLocal) == AF_INET6;
	struct sa local = mLocal;
	int error = 0;
	if (settings.udpPort != 0) {
		sa_set_port(&local, portOf(settings.udpPort));
		// Unlike the additional IPv6 transports, a main one that cannot listen makes open() fail.
		error = sip_transp_add(mSip.get(), SIP_TRANSP_UDP, &local);
		if (error) return error;
	}
	if (settings.tcpPort != 0) {
		sa_set_port(&local, portOf(settings.tcpPort));
		error = sip_transp_add(mSip.get(), SIP_TRANSP_TCP, &local);
		if (error) return error;
	}
	if (settings.ipv6 && !mHasIpv6) addIpv6Transports(settings);
	return 0;
}

void SipStack::addIpv6Transports(const Settings &settings) {
	struct sa local;
	if (!settings.bindAddress6.empty()) {
		if (sa_set_str(&local, settings.bindAddress6.c_str(), 0) != 0 || sa_af(&local) != AF_INET6) {
			logWarning("SIP: not an IPv6 address to listen on: " + settings.bindAddress6 + "; IPv4 only");
			return;
		}
	} else if (net_default_source_addr_get(AF_INET6, &local) != 0) {
		sa_set_str(&local, "::1", 0);
	}
	// A machine without IPv6 still talks IPv4: a family that cannot listen is left out, not fatal.
	for (const auto &[transport, setting] :
	     {std::pair{SIP_TRANSP_UDP, settings.udpPort}, std::pair{SIP_TRANSP_TCP, settings.tcpPort}}) {
		if (setting == 0) continue;
		sa_set_port(&local, portOf(setting));
		if (const int error = sip_transp_add(mSip.get(), transport, &local)) {
			logWarning(std::string("SIP: cannot listen on IPv6 over ") + sip_transp_name(transport) + ": " +
			           strerror(error));
			continue;
		}
		mHasIpv6 = true;
		// Stored only once a transport listens, so a family that failed altogether is not tried
		// again for TLS.
		mLocal6 = local;
	}
}

struct sa SipStack::localAddress(int family) const {
	// Without a separate IPv6 address the main one is returned even for AF_INET6, so the result
	// may be of another family than asked.
	struct sa local = family == AF_INET6 && sa_isset(&mLocal6, SA_ADDR) ? mLocal6 : mLocal;
	// mLocal6 still carries the port of the last transport added; callers get the address alone.
	sa_set_port(&local, 0);
	return local;
}

int SipStack::ensureTls() {
	// A set mTls means that the transport is in place too, which is why a failure below resets it:
	// the next call then starts afresh.
	if (mTls) return 0;
	if (mSettings.tlsPort == 0) return EPROTONOSUPPORT;
	int error = tls_alloc(mTls.out(), TLS_METHOD_SSLV23, nullptr, nullptr);
	if (error) return error;
	SSL_CTX *context = static_cast<SSL_CTX *>(tls_openssl_context(mTls.get()));
	// The system's authorities: read from the hashed folder when a certificate needs
	// them, or from the bundle the environment names.
	const char *folder = getenv(X509_get_default_cert_dir_env());
	SSL_CTX_load_verify_locations(context, nullptr, folder ? folder : X509_get_default_cert_dir());
	if (const char *file = getenv(X509_get_default_cert_file_env()))
		SSL_CTX_load_verify_locations(context, file, nullptr);
	// These roots add to the system's instead of replacing them, and an unreadable file is logged
	// without failing.
	if (!mSettings.rootCa.empty() && SSL_CTX_load_verify_locations(context, mSettings.rootCa.c_str(), nullptr) != 1)
		logWarning("TLS: cannot read the root certificates of " + mSettings.rootCa);
	// Servers must prove who they are: a valid chain, issued for a server we talk to.
	SSL_CTX_set_ex_data(context, contextIndex(), this);
	SSL_CTX_set_verify(context, SSL_VERIFY_PEER, &SipStack::verifyCertificate);
	struct sa local = mLocal;
	sa_set_port(&local, portOf(mSettings.tlsPort));
	error = sip_transp_add(mSip.get(), SIP_TRANSP_TLS, &local, mTls.get());
	if (error) {
		mTls.reset();
		return error;
	}
	if (sa_isset(&mLocal6, SA_ADDR)) {
		local = mLocal6;
		sa_set_port(&local, portOf(mSettings.tlsPort));
		// The main TLS transport already listens, so a failure here costs IPv6 only.
		if (const int failed = sip_transp_add(mSip.get(), SIP_TRANSP_TLS, &local, mTls.get()))
			logWarning(std::string("SIP: cannot listen on IPv6 over TLS: ") + strerror(failed));
	}
	return 0;
}

// OpenSSL calls this for the certificates of a chain, from the root end down to the server's own;
// 1 goes on and 0 ends the handshake.
int SipStack::verifyCertificate(int preverified, X509_STORE_CTX *store) {
	auto *ssl = static_cast<SSL *>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
	auto *self = static_cast<SipStack *>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), contextIndex()));
	if (!self) return 0;
	// Our listening side asks clients for nothing: only check what servers present.
	if (SSL_is_server(ssl)) return 1;
	if (!preverified) {
		self->mTlsError =
		    std::string("TLS certificate refused: ") + X509_verify_cert_error_string(X509_STORE_CTX_get_error(store));
		return 0;
	}
	// Depth 0 is the server's own certificate, the only one whose names matter. In a chain of
	// three, depths 2 and 1 return here.
	if (X509_STORE_CTX_get_error_depth(store) > 0) return 1;
	X509 *certificate = X509_STORE_CTX_get_current_cert(store);
	// Each host is tried as a DNS name, then as an IP address. One match is enough, and an empty
	// list refuses every server.
	for (const auto &host : self->mTlsHosts) {
		if (X509_check_host(certificate, host.c_str(), host.size(), 0, nullptr) == 1 ||
		    X509_check_ip_asc(certificate, host.c_str(), 0) == 1)
			return 1;
	}
	self->mTlsError = "TLS certificate refused: it names none of the servers of the accounts";
	return 0;
}

std::string SipStack::takeTlsError() {
	std::string error;
	// The swap empties the stored text, so an error is handed out once.
	error.swap(mTlsError);
	return error;
}

void SipStack::close() {
	// The listeners go before the stack they are attached to, and the stack before the TLS context
	// and DNS client it uses. Empty handles are tolerated, as the destructor may repeat this.
	mEvents.reset();
	mRequests.reset();
	if (mSip) sip_close(mSip.get(), true);
	mSip.reset();
	mTls.reset();
	mDnsClient.reset();
}

} // namespace vantrope::internal
