#pragma once

#include <string>
#include <utility>
#include <vector>

#include "vantrope/media/AudioStream.h"

namespace vantrope::internal {

// What the network side of calls reports. Called in the network thread; the
// implementation posts to the core's thread.
class CallEvents {
public:
	virtual ~CallEvents() = default;
	struct Incoming {
		std::string from; // the caller's address, as in From
		std::string to;   // the called address, as in To
		std::string requestUri;
		std::string callId;
		std::vector<std::pair<std::string, std::string>> headers;
	};
	virtual void incomingCall(int id, const Incoming &call) = 0;
	// 180 (ringing) or 183 (early media) for an outgoing call.
	virtual void progress(int id, int status) = 0;
	struct Established {
		std::string codec;
		int clockRate = 0;
		bool secure = false;
		std::string callId;
		// The sound cards the call opened.
		std::string captureDevice;
		std::string playbackDevice;
	};
	virtual void established(int id, const Established &call) = 0;
	// The call is over: status is the final SIP status when there was one (0 for a BYE,
	// -1 for a local failure or time-out), byPeer when the other side ended it.
	virtual void closed(int id, int status, const std::string &reason, bool byPeer) = 0;
	virtual void statsUpdated(int id, const media::AudioStreamStats &stats) = 0;
	// A DTMF digit the peer sent, in RTP or in a SIP INFO.
	virtual void dtmfReceived(int id, char digit) = 0;
};

} // namespace vantrope::internal
