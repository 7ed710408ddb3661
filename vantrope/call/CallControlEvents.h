#pragma once

#include <string>

#include "vantrope/Enums.h"

namespace vantrope::internal {

// What a call's offer/answer settled: what both descriptions allow us, what the peer
// says of itself, and whether it holds us (it neither lets us send nor listens).
struct MediaDirections {
	MediaDirection local = MediaDirection::SendRecv;
	MediaDirection remote = MediaDirection::SendRecv;
	bool remoteHold = false;
	// The same for the video line; Invalid when no video was agreed.
	MediaDirection videoLocal = MediaDirection::Invalid;
	MediaDirection videoRemote = MediaDirection::Invalid;
	// The peer sends us a screen on a slides line of its own.
	bool peerSharesScreen = false;
};

// A re-INVITE done: the peer's, taken; or ours, accepted or refused.
struct CallModified {
	bool byPeer = false;
	// Ours: 200 when accepted, else the final status that refused it (-1: it could not go).
	int status = 200;
	MediaDirections directions;
	std::string codec;
	int clockRate = 0;
};

// The peer of a call asks us to call `target` (its REFER is accepted already);
// `replaces` and `referredBy` are header values for the new INVITE, checked and rebuilt.
struct CallRefer {
	std::string target;
	std::string replaces;
	std::string referredBy;
};

} // namespace vantrope::internal
