#pragma once

#include <cstdint>

#include "vantrope/media/RtpSecurity.h"

struct udp_sock;

namespace vantrope::media {

// One RTP stream as its key exchange sees it: the socket the exchange shares and
// what guards it. Network thread only.
class RtpEndpoint {
public:
	virtual ~RtpEndpoint() = default;
	virtual RtpSecurity &security() = 0;
	virtual struct udp_sock *rtpSocket() const = 0;
	virtual uint32_t ssrc() const = 0;
};

} // namespace vantrope::media
