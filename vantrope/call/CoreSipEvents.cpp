/*
 * Turns each report about a call or conference into a task on the core's event queue, so that the
 * services handle it there and not on the thread that reported it. The methods decide nothing:
 * they copy their arguments into the task, post it through the one relay and return without a
 * result. Calls, call control and conferences each have their own service, and the method called
 * settles which one receives the report.
 */
#include "vantrope/call/CoreSipEvents.h"

#include "vantrope/call/CallControlService.h"
#include "vantrope/call/CallService.h"
#include "vantrope/conference/ConferenceService.h"

namespace vantrope::internal {

// The core comes in as a weak pointer but the services as plain references, so this object cannot
// tell by itself whether a service still exists.
CoreSipEvents::CoreSipEvents(std::weak_ptr<Core> core, std::shared_ptr<EventQueue> events, CallService &calls,
                             CallControlService &control, ConferenceService &conferences) :
    mRelay(std::move(core), std::move(events)),
    mCalls(calls), mControl(control), mConferences(conferences) {}

void CoreSipEvents::incomingCall(int id, const Incoming &call) {
	// The service is captured by a reference of its own: naming mCalls inside the body would
	// capture `this` and tie the task to this object's life. `call` is a reference to the caller's
	// data, yet [=] copies the whole object, so the task may run after the caller's is gone. The
	// methods below rely on both points.
	mRelay.post([=, &calls = mCalls](Core &) {
		calls.onIncomingCall(id, call.from, call.to, call.callId, call.encryption, call.replaces, call.video);
	});
}

void CoreSipEvents::progress(int id, int status, bool earlyMedia) {
	mRelay.post([=, &calls = mCalls](Core &) { calls.onCallProgress(id, status, earlyMedia); });
}

void CoreSipEvents::established(int id, const Established &call) {
	mRelay.post([=, &calls = mCalls](Core &) { calls.onCallEstablished(id, call); });
}

void CoreSipEvents::audioDevicesChanged(int id, const std::string &captureDevice, const std::string &playbackDevice) {
	mRelay.post([=, &calls = mCalls](Core &) { calls.onCallAudioDevices(id, captureDevice, playbackDevice); });
}

void CoreSipEvents::closed(int id, int status, const std::string &reason, bool byPeer) {
	mRelay.post([=, &calls = mCalls](Core &) { calls.onCallClosed(id, status, reason, byPeer); });
}

void CoreSipEvents::statsUpdated(int id, const media::AudioStreamStats &stats) {
	// Copied once into shared ownership: the task then carries only a pointer, and the service can
	// keep the snapshot while the stream goes on updating its own figures.
	auto snapshot = std::make_shared<media::AudioStreamStats>(stats);
	mRelay.post([=, &calls = mCalls](Core &) { calls.onCallStats(id, snapshot); });
}

void CoreSipEvents::videoStatsUpdated(int id, const media::VideoStreamStats &stats) {
	auto snapshot = std::make_shared<media::VideoStreamStats>(stats);
	mRelay.post([=, &calls = mCalls](Core &) { calls.onCallVideoStats(id, snapshot); });
}

void CoreSipEvents::dtmfReceived(int id, char digit) {
	mRelay.post([=, &calls = mCalls](Core &) { calls.onCallDtmf(id, digit); });
}

void CoreSipEvents::videoFrameDecoded(int id) {
	// Only the call's id travels; the decoded picture itself does not pass through the queue.
	mRelay.post([=, &calls = mCalls](Core &) { calls.onCallVideoFrame(id); });
}

void CoreSipEvents::videoSourceChanged(int id, uint32_t source) {
	mRelay.post([=, &calls = mCalls](Core &) { calls.onCallVideoSource(id, source); });
}

void CoreSipEvents::videoStreamsChanged(int id, const std::vector<std::string> &labels) {
	// The list of labels is copied whole, so later changes to the caller's list do not reach the
	// service.
	mRelay.post([=, &calls = mCalls](Core &) { calls.onCallVideoStreams(id, labels); });
}

void CoreSipEvents::encryptionChanged(int id, const media::EncryptionState &state) {
	mRelay.post([=, &calls = mCalls](Core &) { calls.onEncryptionChanged(id, state); });
}

void CoreSipEvents::encryptionFailed(int id, const std::string &why) {
	mRelay.post([=, &calls = mCalls](Core &) { calls.onEncryptionFailed(id, why); });
}

void CoreSipEvents::authenticationTokenVerified(int id, bool verified) {
	mRelay.post([=, &calls = mCalls](Core &) { calls.onTokenVerified(id, verified); });
}

void CoreSipEvents::modified(int id, const CallModified &change) {
	// Changes of a running call and the two transfer reports below go to the call control service,
	// not to the call service.
	mRelay.post([=, &control = mControl](Core &) { control.onCallModified(id, change); });
}

void CoreSipEvents::referRequested(int id, const CallRefer &refer) {
	mRelay.post([=, &control = mControl](Core &) { control.onReferRequested(id, refer); });
}

void CoreSipEvents::transferProgress(int id, int status) {
	mRelay.post([=, &control = mControl](Core &) { control.onTransferProgress(id, status); });
}

void CoreSipEvents::conferenceSpeakers(int conferenceId, const std::vector<int> &speaking, int activeSpeaker) {
	// The first id names a conference here, while in the other reports it names a call. The list
	// of speakers is copied into the task.
	mRelay.post(
	    [=, &conferences = mConferences](Core &) { conferences.onSpeakers(conferenceId, speaking, activeSpeaker); });
}

} // namespace vantrope::internal
