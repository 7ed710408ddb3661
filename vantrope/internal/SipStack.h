#pragma once

#include <string>
#include <vector>

#include "vantrope/internal/ReHandle.h"

typedef struct x509_store_ctx_st X509_STORE_CTX;

namespace vantrope::internal {

// libre's SIP stack with its UDP, TCP and TLS transports. Lives in the network thread.
class SipStack {
public:
	struct Settings {
		std::string userAgent;
		// A port to listen on; -1 or -2: any free port; 0: no such transport.
		int udpPort = -1;
		int tcpPort = -1;
		int tlsPort = -1;
		// Extra trusted certificate authorities (PEM), beside the system's.
		std::string rootCa;
		// The address to listen on; empty: the one with the default route.
		std::string bindAddress;
		// Whether to listen on IPv6 too, and where; empty: the IPv6 address with the default route.
		bool ipv6 = false;
		std::string bindAddress6;
	};

	SipStack();
	~SipStack();
	// 0 on success, else an errno value.
	int open(const Settings &settings);
	void close();
	struct sip *sip() const {
		return mSip.get();
	}
	// The one listener of event subscriptions (SUBSCRIBE/NOTIFY): every subscription uses it,
	// so that each NOTIFY finds its own. It answers every NOTIFY it is shown, so it listens
	// after those who take the NOTIFYs of their own dialogs (transfers). 0 or an errno value.
	int listenForEvents();
	struct sipevent_sock *events() const {
		return mEvents.get();
	}
	// TLS costs a certificate store: it is set up when an account first needs it. 0 on success.
	int ensureTls();

	// Whether requests and media may use IPv6: an IPv6 transport listens.
	bool hasIpv6() const { return mHasIpv6; }
	// The address listened on in `family` (AF_INET6 when IPv6 listens besides IPv4), else the main one; no port.
	struct sa localAddress(int family) const;

	// The servers a TLS certificate may name: those the accounts talk to.
	void setTlsHosts(std::vector<std::string> hosts) { mTlsHosts = std::move(hosts); }
	// Why the last TLS certificate was refused, once; empty when none was.
	std::string takeTlsError();

	// Sends at once on the TCP or TLS connection `msg` came over: small SIP messages
	// must not wait for Nagle's algorithm (40 ms and more per exchange).
	static void sendWithoutDelay(const struct sip_msg *msg);

private:
	static int verifyCertificate(int preverified, X509_STORE_CTX *store);
	int addTransports(const Settings &settings);
	void addIpv6Transports(const Settings &settings);
	static bool onRequest(const struct sip_msg *msg, void *arg);

	Settings mSettings;
	struct sa mLocal;
	struct sa mLocal6;
	bool mHasIpv6 = false;
	ReHandle<struct dnsc> mDnsClient;
	ReHandle<struct sip> mSip;
	// Sees every request first, to tune the connection it came over.
	ReHandle<struct sip_lsnr> mRequests;
	ReHandle<struct sipevent_sock> mEvents;
	ReHandle<struct tls> mTls;
	std::vector<std::string> mTlsHosts;
	std::string mTlsError;
};

} // namespace vantrope::internal
