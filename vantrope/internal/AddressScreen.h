#pragma once

struct sip;
struct sip_msg;

namespace vantrope::internal {

// The first look at each INVITE, MESSAGE, SUBSCRIBE and NOTIFY: one whose From or
// To is not an address we can read is answered 400 at once, before any service
// rings, stores or subscribes anything for it (libre's own reading is looser than
// the grammar). Network thread only.
class AddressScreen {
public:
	// True when the request was refused.
	static bool refuse(struct sip *sip, const struct sip_msg *msg);
};

} // namespace vantrope::internal
