#pragma once

#include <string>
#include <utility>
#include <vector>

#include "vantrope/call/CallControlEvents.h"
#include "vantrope/media/AudioStream.h"
#include "vantrope/media/EncryptionState.h"
#include "vantrope/media/VideoStream.h"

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
		// What the offer's media is to be protected with.
		MediaEncryption encryption = MediaEncryption::None;
		// The established call this one takes over (INVITE with Replaces), 0 for none.
		int replaces = 0;
		// The offer has a video line we can run.
		bool video = false;
	};
	virtual void incomingCall(int id, const Incoming &call) = 0;
	// 180 or 183 for an outgoing call; `earlyMedia` when its description started the audio.
	virtual void progress(int id, int status, bool earlyMedia) = 0;
	struct Established {
		std::string codec;
		int clockRate = 0;
		bool secure = false;
		std::string callId;
		// The sound cards the call opened.
		std::string captureDevice;
		std::string playbackDevice;
		MediaDirections directions;
		// The peer's device: the URI of its Contact (its GRUU when it has one) and its User-Agent.
		std::string peerContact;
		std::string peerAgent;
		// The conference address of a peer that is a focus (its Contact says so); empty otherwise.
		std::string peerFocus;
	};
	virtual void established(int id, const Established &call) = 0;
	// The call's sound now runs on these cards (another one was chosen while it ran).
	virtual void audioDevicesChanged(int id, const std::string &captureDevice, const std::string &playbackDevice) = 0;
	// The call is over: status is the final SIP status when there was one (0 for a BYE,
	// -1 for a local failure or time-out), byPeer when the other side ended it.
	virtual void closed(int id, int status, const std::string &reason, bool byPeer) = 0;
	virtual void statsUpdated(int id, const media::AudioStreamStats &stats) = 0;
	virtual void videoStatsUpdated(int id, const media::VideoStreamStats &stats) = 0;
	// A DTMF digit the peer sent, in RTP or in a SIP INFO.
	virtual void dtmfReceived(int id, char digit) = 0;
	// The first picture of the peer's video since the stream (re)started was decoded.
	virtual void videoFrameDecoded(int id) = 0;
	// The peer's pictures now show another source, as a mixer names it (VideoPicture::source; 0: its own).
	virtual void videoSourceChanged(int id, uint32_t source) = 0;
	// The labelled lines of a server's conference that bring us pictures now changed (RFC 4574).
	virtual void videoStreamsChanged(int id, const std::vector<std::string> &labels) = 0;

	// Media security.
	// The keys protecting the call's media changed (SDES at the start; DTLS and ZRTP once their exchange ends).
	virtual void encryptionChanged(int id, const media::EncryptionState &state) = 0;
	// The call ends because its media cannot be protected as agreed; `closed` follows.
	virtual void encryptionFailed(int id, const std::string &why) = 0;
	// The verdict on the user's pick of the peer's ZRTP token.
	virtual void authenticationTokenVerified(int id, bool verified) = 0;

	// Call control: hold, update and transfer.
	virtual void modified(int id, const CallModified &change) = 0;
	virtual void referRequested(int id, const CallRefer &refer) = 0;
	// How the transfer this call asked for goes: the status the transferee reports, or the
	// refusal of our REFER; -1 when no answer came.
	virtual void transferProgress(int id, int status) = 0;

	// Local conference `conferenceId`: who speaks now and who has the floor, by call id
	// (SpeakerSelection::kLocalUser for the local user; SpeakerSelection::kNone for nobody).
	virtual void conferenceSpeakers(int conferenceId, const std::vector<int> &speaking, int activeSpeaker) = 0;
};

} // namespace vantrope::internal
