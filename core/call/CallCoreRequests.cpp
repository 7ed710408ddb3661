// The call object's links to its model: each request copies its arguments in the GUI thread and does
// its work on the model in the SIP thread; the model's news and the headset's buttons are heard by
// the bridge there, which hands over what is to be stored here in the GUI thread.
#include "base/LogCategories.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "core/InformationPopup.h"
#include "core/WindowHost.h"
#include "core/call/CallCore.h"
#include "core/call/CallCoreBridge.h"
#include "core/video-source/VideoSourceDescriptorCore.h"
#include "core/video-source/VideoSourceDescriptorGui.h"
#include "model/call/CallModel.h"

#include <QQuickWindow>
#include <functional>

namespace {
const QString kDtmfCharacters = QStringLiteral("0123456789*#ABCD");
} // namespace

void CallCore::setSelf(QSharedPointer<CallCore> me) {
	mCallModelConnection = ModelConnection::create(me, mCallModel);
	mBridge = makeBridge<CallCoreBridge>(mCallModelConnection.toWeakRef(), mCallModel);
	connectRequests();
	connectUpdates();
	connectHeadset();
	// Still in the SIP thread, where the bridge starts the search at once.
	if (mShouldFindRemoteFriend) mBridge->findRemoteFriend(mRemoteAddress, mRemoteUsername);
}

//--------------------------------------------------------------------------------------------------
// Requests: run in the emitting (GUI) thread, carry copies of their arguments to the model. Those with
// no library read are jobs on the model; the others go to the bridge.

void CallCore::connectRequests() {
	auto core = this;
	auto &connection = mCallModelConnection;
	auto onModel = [core](auto job) { core->mCallModelConnection->postToModel(std::move(job)); };
	auto viaBridge = [core](auto job) { toBridge(core->mCallModelConnection, core->mBridge, std::move(job)); };
	// A request whose work is one call of the model with the signal's arguments.
	auto forward = [&connection, onModel](auto signal, auto work) {
		connection->connectCoreSignal(signal, [onModel, work](auto... args) {
			onModel([work, args...](CallModel &model) { std::invoke(work, model, args...); });
		});
	};
	forward(&CallCore::lSetMicrophoneMuted, &CallModel::setMicrophoneMuted);
	forward(&CallCore::lSetSpeakerMuted, &CallModel::setSpeakerMuted);
	forward(&CallCore::lSetCameraEnabled, &CallModel::setCameraEnabled);
	forward(&CallCore::lStartRecording, &CallModel::startRecording);
	forward(&CallCore::lStopRecording, &CallModel::stopRecording);
	forward(&CallCore::lCheckAuthenticationTokenSelected, &CallModel::checkAuthenticationToken);
	forward(&CallCore::lSkipZrtpAuthentication, &CallModel::skipZrtpAuthentication);
	forward(&CallCore::lSetPaused, &CallModel::setPaused);
	forward(&CallCore::lAccept, &CallModel::accept);
	forward(&CallCore::lDecline, &CallModel::decline);
	forward(&CallCore::lTerminate, &CallModel::terminate);
	forward(&CallCore::lTerminateAllCalls, &CallModel::terminateAllCalls);
	forward(&CallCore::lSetConferenceVideoLayout, &CallModel::changeConferenceVideoLayout);
	connection->connectCoreSignal(&CallCore::lTransferCall, [viaBridge](QString address) {
		viaBridge([address](CallCoreBridge &bridge) { bridge.transferTo(address); });
	});
	connection->connectCoreSignal(&CallCore::lTransferCallToAnother, [viaBridge](QString uri) {
		viaBridge([uri](CallCoreBridge &bridge) { bridge.transferToAnother(uri); });
	});
	connection->connectCoreSignal(&CallCore::lSetInputAudioDevice, [viaBridge](QString id) {
		viaBridge([id](CallCoreBridge &bridge) { bridge.setInputAudioDevice(id); });
	});
	connection->connectCoreSignal(&CallCore::lSetOutputAudioDevice, [viaBridge](QString id) {
		viaBridge([id](CallCoreBridge &bridge) { bridge.setOutputAudioDevice(id); });
	});
	connection->connectCoreSignal(&CallCore::lSetVideoSourceDescriptor, [onModel](VideoSourceDescriptorGui *gui) {
		if (!gui || !gui->getCore()) return;
		auto descriptor = gui->getCore()->getModel();
		onModel([descriptor](CallModel &model) { model.setVideoSourceDescriptor(descriptor); });
	});
	connection->connectCoreSignal(&CallCore::lSendDtmf, [core, onModel](QString dtmf) {
		// One key of the pad: anything else would be sent as nothing and played as noise.
		if (dtmf.isEmpty() || !kDtmfCharacters.contains(dtmf.at(0))) {
			qCWarning(lcCall).noquote() << core->log("Not a DTMF key:") << dtmf.left(1);
			return;
		}
		onModel([dtmf](CallModel &model) { model.sendDtmf(dtmf); });
	});
}

//--------------------------------------------------------------------------------------------------
// Updates: the bridge hears them in the SIP thread, where the model emits.

void CallCore::connectUpdates() {
	auto &connection = mCallModelConnection;
	const auto &bridge = mBridge;
	connection->connectModelSignal(&CallModel::microphoneMutedChanged, relayTo(bridge, &CallCore::setMicrophoneMuted));
	connection->connectModelSignal(&CallModel::remoteVideoEnabledChanged,
	                               relayTo(bridge, &CallCore::setRemoteVideoEnabled));
	connection->connectModelSignal(&CallModel::speakerMutedChanged, relayTo(bridge, &CallCore::setSpeakerMuted));
	connection->connectModelSignal(&CallModel::recordingChanged, onBridge(bridge, &CallCoreBridge::onRecordingChanged));
	connection->connectModelSignal(&CallModel::authenticationTokenVerified,
	                               onBridge(bridge, &CallCoreBridge::onAuthenticationTokenVerified));
	connection->connectModelSignal(&CallModel::remoteRecording, onBridge(bridge, &CallCoreBridge::onRemoteRecording));
	connection->connectModelSignal(&CallModel::localVideoEnabledChanged,
	                               relayTo(bridge, &CallCore::setLocalVideoEnabled));
	connection->connectModelSignal(&CallModel::cameraEnabledChanged, relayTo(bridge, &CallCore::setCameraEnabled));
	connection->connectModelSignal(&CallModel::durationChanged, relayTo(bridge, &CallCore::setDuration));
	connection->connectModelSignal(&CallModel::qualityUpdated, relayTo(bridge, &CallCore::setQuality));
	connection->connectModelSignal(&CallModel::microphoneVolumeChanged,
	                               relayTo(bridge, &CallCore::setMicrophoneVolume));
	connection->connectModelSignal(&CallModel::errorMessageChanged, relayTo(bridge, &CallCore::setLastErrorMessage));
	connection->connectModelSignal(&CallModel::cameraNotWorking, onBridge(bridge, &CallCoreBridge::onCameraNotWorking));
	connection->connectModelSignal(&CallModel::stateChanged, onBridge(bridge, &CallCoreBridge::onStateChanged));
	connection->connectModelSignal(&CallModel::statusChanged, onBridge(bridge, &CallCoreBridge::onStatusChanged));
	connection->connectModelSignal(&CallModel::transferStateChanged,
	                               onBridge(bridge, &CallCoreBridge::onTransferStateChanged));
	connection->connectModelSignal(&CallModel::encryptionChanged,
	                               onBridge(bridge, &CallCoreBridge::onEncryptionChanged));
	connection->connectModelSignal(&CallModel::conferenceChanged,
	                               onBridge(bridge, &CallCoreBridge::onConferenceChanged));
	connection->connectModelSignal(&CallModel::conferenceVideoLayoutChanged,
	                               relayTo(bridge, &CallCore::setConferenceVideoLayout));
	connection->connectModelSignal(&CallModel::videoDescriptorChanged,
	                               onBridge(bridge, &CallCoreBridge::onVideoDescriptorChanged));
	connection->connectModelSignal(&CallModel::statsUpdated, onBridge(bridge, &CallCoreBridge::onStatsUpdated));
}

// Headset buttons: requests of this call or of the first ringing call of the list.
void CallCore::connectHeadset() {
	auto &connection = mCallModelConnection;
	const auto &bridge = mBridge;
	connection->connectModelSignal(&CallModel::headsetAnswerCallRequested,
	                               onBridge(bridge, &CallCoreBridge::onHeadsetAnswerCallRequested));
	connection->connectModelSignal(&CallModel::headsetEndCallRequested,
	                               onBridge(bridge, &CallCoreBridge::onHeadsetEndCallRequested));
	connection->connectModelSignal(&CallModel::headsetHoldCallRequested,
	                               onBridge(bridge, &CallCoreBridge::onHeadsetHoldCallRequested));
	connection->connectModelSignal(&CallModel::headsetMicrophoneMuteToggled,
	                               onBridge(bridge, &CallCoreBridge::onHeadsetMicrophoneMuteToggled));
	connection->connectModelSignal(&CallModel::headsetRejectCallRequested,
	                               onBridge(bridge, &CallCoreBridge::onHeadsetRejectCallRequested));
	connection->connectModelSignal(&CallModel::headsetResumeCallRequested,
	                               onBridge(bridge, &CallCoreBridge::onHeadsetResumeCallRequested));
}

//--------------------------------------------------------------------------------------------------
// What the bridge's jobs hand over that needs more than a setter.

void CallCore::applyRecording(bool recording, const QString &recordFile, bool callsWindowCloses) {
	const bool wasRecording = mRecording;
	setRecording(recording);
	if (recording) return;
	auto windows = WindowHost::getInstance();
	// A notice on a window about to close would go with it: the main window (the popup's default) keeps it.
	QQuickWindow *window = windows && !callsWindowCloses ? windows->getOrCreateCallsWindow(QVariant()) : nullptr;
	if (wasRecording)
		InformationPopup::show(tr("call_record_end_message"), tr("call_record_saved_in_file_message").arg(recordFile),
		                       true, window);
	else
		// Asked to record and still not recording: the start failed, and no file was saved.
		InformationPopup::show(tr("information_popup_error_title"), tr("call_record_start_failed_message"), false,
		                       window);
}

void CallCore::applyVideoSourceFailure(const QString &reason) {
	// The call goes on without the picture: the user is told, as of other errors of a call.
	const QString message = tr("call_video_source_failed_message").arg(reason);
	setLastErrorMessage(message);
	auto windows = WindowHost::getInstance();
	QQuickWindow *window = windows ? windows->getOrCreateCallsWindow(QVariant()) : nullptr;
	InformationPopup::show(tr("information_popup_error_title"), message, false, window);
}
