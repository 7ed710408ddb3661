#pragma once

#include <functional>
#include <map>
#include <string>

#include "AdhocRegistry.h"
#include "vantrope/internal/ReHandle.h"

struct sip;
struct sip_lsnr;
struct sip_msg;

// Ad-hoc conferences with media at the focus's factory (RFC 4579, with the resource list of
// RFC 5366): an INVITE to "factory" whose multipart body offers media gets a new conference
// address on the host's port, and goes on there, stateless, with the offer alone. The host's core
// answers it; its answers come back through here, the final one's Contact marked "isfocus", so the
// creator's dialog is with the conference itself. Runs in the focus's libre loop.
class AdhocRelay {
public:
	// `focus` and `host`: "address:port" of the focus and of the host's core.
	AdhocRelay(std::string focus, std::string host, AdhocRegistry &registry);
	bool start(struct sip *sip);
	void stop();
	// Whether the request is the relay's: such an INVITE, or a CANCEL or ACK of one (passed on too).
	bool take(const struct sip_msg *msg);
	// Told of each conference created, with its creator's INVITE, before the INVITE goes on.
	using Created = std::function<void(const std::string &user, const struct sip_msg *msg,
	                                   const AdhocRegistry::Conference &conference)>;
	void onCreated(Created created) { mCreated = std::move(created); }

private:
	struct Relayed {
		std::string user;
		std::string offer;
	};
	static bool onResponse(const struct sip_msg *msg, void *arg);
	void forward(const struct sip_msg *msg, const Relayed &relayed);
	void reply(const struct sip_msg *msg);

	std::string mFocus;
	std::string mHost;
	AdhocRegistry &mRegistry;
	Created mCreated;
	struct sip *mSip = nullptr;
	vantrope::internal::ReHandle<struct sip_lsnr> mResponses;
	// By Call-ID: retransmissions, the CANCEL and the ACK of a refusal go where the INVITE went.
	std::map<std::string, Relayed> mRelayed;
	int mNext = 1;
};
