#pragma once

struct sip_msg;

namespace vantrope::internal {

// A conference server's core takes the requests its participants send inside their calls to it
// (RFC 4579 §5.5: REFERs that add, remove or promote participants): whether the sender may, and
// what follows, is the server's to judge, not a transfer of the call. Network thread only.
class FocusRequestHost {
public:
	virtual ~FocusRequestHost() = default;
	// A REFER inside call `callId`, whose dialog it matched: the peer of that call sent it. True
	// when answered here; false leaves it to the call.
	virtual bool take(int callId, const struct sip_msg *refer) = 0;
};

} // namespace vantrope::internal
