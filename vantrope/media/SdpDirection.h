#pragma once

#include <re.h>

#include "vantrope/Enums.h"

namespace vantrope::media {

// A media line's direction as libre writes it, and as the library's enumeration.
inline enum sdp_dir sdpDirection(bool send, bool receive) {
	return static_cast<enum sdp_dir>((send ? SDP_SENDONLY : 0) | (receive ? SDP_RECVONLY : 0));
}

inline MediaDirection mediaDirection(enum sdp_dir dir) {
	const bool send = (dir & SDP_SENDONLY) != 0;
	const bool receive = (dir & SDP_RECVONLY) != 0;
	if (send && receive) return MediaDirection::SendRecv;
	if (send) return MediaDirection::SendOnly;
	return receive ? MediaDirection::RecvOnly : MediaDirection::Inactive;
}

// What the peer's last description says of itself on `media`: libre keeps it as what it allows us,
// so its "sendonly" is our receive-only; c=0.0.0.0 counts as not receiving.
inline MediaDirection peerDirection(const struct sdp_media *media) {
	const enum sdp_dir allowed = sdp_media_rdir(media);
	const bool peerSends = (allowed & SDP_RECVONLY) != 0;
	const bool peerReceives = (allowed & SDP_SENDONLY) != 0 && media && !sa_is_any(sdp_media_raddr(media));
	return mediaDirection(sdpDirection(peerSends, peerReceives));
}

} // namespace vantrope::media
