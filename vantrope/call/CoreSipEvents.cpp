#include "vantrope/call/CoreSipEvents.h"

#include "vantrope/Core.h"
#include "vantrope/call/CallControlService.h"
#include "vantrope/call/CallSecurityService.h"
#include "vantrope/call/CallService.h"
#include "vantrope/conference/ConferenceService.h"

namespace vantrope::internal {

CoreSipEvents::CoreSipEvents(std::weak_ptr<Core> core, std::shared_ptr<EventQueue> events) :
    mRelay(std::move(core), std::move(events)) {}

void CoreSipEvents::incomingCall(int id, const Incoming &call) {
	mRelay.post([=](Core &core) {
		core.calls().onIncomingCall(id, call.from, call.to, call.callId, call.encryption, call.replaces, call.video);
	});
}

void CoreSipEvents::progress(int id, int status, bool earlyMedia) {
	mRelay.post([=](Core &core) { core.calls().onCallProgress(id, status, earlyMedia); });
}

void CoreSipEvents::established(int id, const Established &call) {
	mRelay.post([=](Core &core) { core.calls().onCallEstablished(id, call); });
}

void CoreSipEvents::audioDevicesChanged(int id, const std::string &captureDevice, const std::string &playbackDevice) {
	mRelay.post([=](Core &core) { core.calls().onCallAudioDevices(id, captureDevice, playbackDevice); });
}

void CoreSipEvents::closed(int id, int status, const std::string &reason, bool byPeer) {
	mRelay.post([=](Core &core) { core.calls().onCallClosed(id, status, reason, byPeer); });
}

void CoreSipEvents::statsUpdated(int id, const media::AudioStreamStats &stats) {
	auto snapshot = std::make_shared<media::AudioStreamStats>(stats);
	mRelay.post([=](Core &core) { core.calls().onCallStats(id, snapshot); });
}

void CoreSipEvents::videoStatsUpdated(int id, const media::VideoStreamStats &stats) {
	auto snapshot = std::make_shared<media::VideoStreamStats>(stats);
	mRelay.post([=](Core &core) { core.calls().onCallVideoStats(id, snapshot); });
}

void CoreSipEvents::dtmfReceived(int id, char digit) {
	mRelay.post([=](Core &core) { core.calls().onCallDtmf(id, digit); });
}

void CoreSipEvents::videoFrameDecoded(int id) {
	mRelay.post([=](Core &core) { core.calls().onCallVideoFrame(id); });
}

void CoreSipEvents::videoSourceChanged(int id, uint32_t source) {
	mRelay.post([=](Core &core) { core.calls().onCallVideoSource(id, source); });
}

void CoreSipEvents::encryptionChanged(int id, const media::EncryptionState &state) {
	mRelay.post([=](Core &core) { core.callSecurity().onEncryptionChanged(id, state); });
}

void CoreSipEvents::encryptionFailed(int id, const std::string &why) {
	mRelay.post([=](Core &core) { core.callSecurity().onEncryptionFailed(id, why); });
}

void CoreSipEvents::authenticationTokenVerified(int id, bool verified) {
	mRelay.post([=](Core &core) { core.callSecurity().onTokenVerified(id, verified); });
}

void CoreSipEvents::modified(int id, const CallModified &change) {
	mRelay.post([=](Core &core) { core.callControl().onCallModified(id, change); });
}

void CoreSipEvents::referRequested(int id, const CallRefer &refer) {
	mRelay.post([=](Core &core) { core.callControl().onReferRequested(id, refer); });
}

void CoreSipEvents::transferProgress(int id, int status) {
	mRelay.post([=](Core &core) { core.callControl().onTransferProgress(id, status); });
}

void CoreSipEvents::conferenceSpeakers(int conferenceId, const std::vector<int> &speaking, int activeSpeaker) {
	mRelay.post([=](Core &core) { core.conferences().onSpeakers(conferenceId, speaking, activeSpeaker); });
}

} // namespace vantrope::internal
