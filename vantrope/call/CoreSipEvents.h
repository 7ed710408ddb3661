#pragma once

#include <memory>

#include "vantrope/call/CallEvents.h"
#include "vantrope/internal/CoreQueueRelay.h"

namespace vantrope::internal {

class CallControlService;
class CallService;
class ConferenceService;

// Carries what the network thread reports about calls into the core's event queue (messages:
// CoreMessageEvents), to the services of the core that take it (they live as long as the core,
// which the relay checks).
class CoreSipEvents : public CallEvents {
public:
	CoreSipEvents(std::weak_ptr<Core> core, std::shared_ptr<EventQueue> events, CallService &calls,
	              CallControlService &control, ConferenceService &conferences);

	void incomingCall(int id, const Incoming &call) override;
	void progress(int id, int status, bool earlyMedia) override;
	void established(int id, const Established &call) override;
	void audioDevicesChanged(int id, const std::string &captureDevice, const std::string &playbackDevice) override;
	void closed(int id, int status, const std::string &reason, bool byPeer) override;
	void statsUpdated(int id, const media::AudioStreamStats &stats) override;
	void videoStatsUpdated(int id, const media::VideoStreamStats &stats) override;
	void dtmfReceived(int id, char digit) override;
	void videoFrameDecoded(int id) override;
	void videoSourceChanged(int id, uint32_t source) override;
	void videoStreamsChanged(int id, const std::vector<std::string> &labels) override;
	void encryptionChanged(int id, const media::EncryptionState &state) override;
	void encryptionFailed(int id, const std::string &why) override;
	void authenticationTokenVerified(int id, bool verified) override;
	void modified(int id, const CallModified &change) override;
	void referRequested(int id, const CallRefer &refer) override;
	void transferProgress(int id, int status) override;
	void conferenceSpeakers(int conferenceId, const std::vector<int> &speaking, int activeSpeaker) override;

private:
	CoreQueueRelay mRelay;
	CallService &mCalls;
	CallControlService &mControl;
	ConferenceService &mConferences;
};

} // namespace vantrope::internal
