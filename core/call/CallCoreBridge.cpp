// The road between a call object (GUI thread) and its call model (SIP thread):
// requests that go to the model, what the model reports back, and the headset buttons.
#include "core/call/CallCore.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "core/InformationPopup.h"
#include "core/TopLevelLists.h"
#include "core/WindowAccess.h"
#include "core/WindowHost.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "core/conference/ConferenceCore.h"
#include "core/video-source/VideoSourceDescriptorCore.h"
#include "core/video-source/VideoSourceDescriptorGui.h"
#include "model/call/CallModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/CallParams.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/VideoSourceDescriptor.h"

#include <QCoreApplication>
#include <QQuickWindow>

namespace {
using ModelConnection = SafeConnection<CallCore, CallModel>;

// The SIP-thread side holds the connection weakly: the object may be going away
// in the GUI thread meanwhile, and then the connection refuses the post.
template <class Job> void toCore(const QWeakPointer<ModelConnection> &weak, Job job) {
	if (auto connection = weak.toStrongRef()) connection->postToCore(std::move(job));
}

const QString kDtmfCharacters = QStringLiteral("0123456789*#ABCD");
} // namespace

void CallCore::setSelf(QSharedPointer<CallCore> me) {
	mCallModelConnection = ModelConnection::create(me, mCallModel);
	connectRequests();
	connectUpdates();
	connectHeadset();
	if (mShouldFindRemoteFriend) findRemoteFriend(me);
}

//--------------------------------------------------------------------------------------------------
// Requests: run in the emitting (GUI) thread, carry copies of their arguments to the model.

void CallCore::connectRequests() {
	auto connection = mCallModelConnection;
	// A request whose work is one call of the model with the signal's arguments.
	auto forward = [this, connection](auto signal, auto work) {
		connection->connectCoreSignal(signal, [this, work](auto... args) {
			mCallModelConnection->postToModel([this, work, args...]() { std::invoke(work, *mCallModel, args...); });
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
	connection->connectCoreSignal(&CallCore::lTransferCall, [this](QString address) {
		mCallModelConnection->postToModel([this, address]() {
			// Text that reads as no address is dropped.
			if (auto target = ToolModel::interpretUrl(address)) mCallModel->transferTo(target);
		});
	});
	connection->connectCoreSignal(&CallCore::lTransferCallToAnother, [this](QString uri) {
		mCallModelConnection->postToModel([this, uri]() {
			if (auto other = ToolModel::getCallByRemoteAddress(uri)) mCallModel->transferToAnother(other);
		});
	});
	auto audioDevice = [this, connection](auto signal, const char *text, int capability, auto set) {
		connection->connectCoreSignal(signal, [this, text, capability, set](QString id) {
			mCallModelConnection->postToModel([this, text, capability, set, id]() {
				qCInfo(lcCall).noquote() << log(text) << id;
				if (auto device = ToolModel::findAudioDevice(id, capability)) std::invoke(set, *mCallModel, device);
			});
		});
	};
	audioDevice(&CallCore::lSetInputAudioDevice, "Set input audio device", 1, &CallModel::setInputAudioDevice);
	audioDevice(&CallCore::lSetOutputAudioDevice, "Set output audio device", 2, &CallModel::setOutputAudioDevice);
	connection->connectCoreSignal(&CallCore::lSetVideoSourceDescriptor, [this](VideoSourceDescriptorGui *gui) {
		if (!gui || !gui->getCore()) return;
		auto model = gui->getCore()->getModel();
		mCallModelConnection->postToModel([this, model]() { mCallModel->setVideoSourceDescriptor(model); });
	});
	connection->connectCoreSignal(&CallCore::lSendDtmf, [this](QString dtmf) {
		// One key of the pad: anything else would be sent as nothing and played as noise.
		if (dtmf.isEmpty() || !kDtmfCharacters.contains(dtmf.at(0))) {
			qCWarning(lcCall).noquote() << log("Not a DTMF key:") << dtmf.left(1);
			return;
		}
		mCallModelConnection->postToModel([this, dtmf]() { mCallModel->sendDtmf(dtmf); });
	});
}

//--------------------------------------------------------------------------------------------------
// Updates: run in the SIP thread where the model emits, read what else they need there, post.

void CallCore::connectUpdates() {
	auto connection = mCallModelConnection;
	QWeakPointer<ModelConnection> weak = connection;
	CallModel *model = mCallModel.get();
	// A model signal carried as it is to a setter of this object.
	auto relay = [this, connection, weak](auto signal, auto apply) {
		connection->connectModelSignal(signal, [this, weak, apply](auto... args) {
			toCore(weak, [this, apply, args...]() { apply(this, args...); });
		});
	};
	relay(&CallModel::microphoneMutedChanged, [](CallCore *call, bool muted) { call->setMicrophoneMuted(muted); });
	relay(&CallModel::remoteVideoEnabledChanged, [](CallCore *call, bool on) { call->setRemoteVideoEnabled(on); });
	relay(&CallModel::speakerMutedChanged, [](CallCore *call, bool muted) { call->setSpeakerMuted(muted); });
	connection->connectModelSignal(
	    &CallModel::recordingChanged, [this, weak, model](const std::shared_ptr<vantrope::Call> &call, bool recording) {
		    const QString file = StringConversion::cppStringToQString(model->getRecordFile());
		    // The calls window closes on its own a moment after the last call ends; the ended call
		    // still counts among the core's calls while its end is told.
		    const auto state = call->getState();
		    const auto core = call->getCore();
		    const bool windowCloses = (state == vantrope::Call::State::End || state == vantrope::Call::State::Error) &&
		                              (!core || core->getCallsNb() <= 1);
		    toCore(weak, [this, recording, file, windowCloses]() { applyRecording(recording, file, windowCloses); });
	    });
	connection->connectModelSignal(&CallModel::authenticationTokenVerified,
	                               [this, weak](const std::shared_ptr<vantrope::Call> &, bool verified) {
		                               toCore(weak, [this, verified]() {
			                               setTokenVerified(verified);
			                               setIsMismatch(!verified);
			                               emit tokenVerified();
		                               });
	                               });
	connection->connectModelSignal(&CallModel::remoteRecording,
	                               [this, weak](const std::shared_ptr<vantrope::Call> &call, bool recording) {
		                               const auto conference = call->getConference();
		                               const bool conferenceRecording = conference && conference->isRecording();
		                               toCore(weak, [this, recording, conferenceRecording]() {
			                               if (mConferenceCore) mConferenceCore->setIsRecording(conferenceRecording);
			                               setRemoteRecording(recording);
		                               });
	                               });
	relay(&CallModel::localVideoEnabledChanged, [](CallCore *call, bool on) { call->setLocalVideoEnabled(on); });
	relay(&CallModel::cameraEnabledChanged, [](CallCore *call, bool on) { call->setCameraEnabled(on); });
	relay(&CallModel::durationChanged, [](CallCore *call, int duration) { call->setDuration(duration); });
	relay(&CallModel::qualityUpdated, [](CallCore *call, float quality) { call->setQuality(quality); });
	relay(&CallModel::microphoneVolumeChanged, [](CallCore *call, float volume) { call->setMicrophoneVolume(volume); });
	relay(&CallModel::errorMessageChanged, [](CallCore *call, QString error) { call->setLastErrorMessage(error); });
	connection->connectModelSignal(&CallModel::cameraNotWorking,
	                               [this, weak](const std::shared_ptr<vantrope::Call> &, const std::string &reason) {
		                               const QString text = StringConversion::cppStringToQString(reason);
		                               toCore(weak, [this, text]() { applyVideoSourceFailure(text); });
	                               });
	connection->connectModelSignal(&CallModel::stateChanged, [this, weak](const std::shared_ptr<vantrope::Call> &call,
	                                                                      vantrope::Call::State state,
	                                                                      const std::string &) {
		const auto conference = call->getConference();
		const bool isConference = conference != nullptr;
		const QString subject = conference ? StringConversion::cppStringToQString(conference->getSubject()) : QString();
		if (state == vantrope::Call::State::Connected) {
			const bool microphoneMuted = call->getMicrophoneMuted();
			const bool speakerMuted = call->getSpeakerMuted();
			toCore(weak, [this, microphoneMuted, speakerMuted]() {
				setMicrophoneMuted(microphoneMuted);
				setSpeakerMuted(speakerMuted);
			});
		}
		const auto appState = VantropeEnums::callStateFromSip(state);
		toCore(weak, [this, appState, subject, isConference]() {
			qCDebug(lcCall).noquote() << log("::onStateChanged") << appState;
			setRecordable(appState == VantropeEnums::CallState::StreamsRunning);
			setPaused(appState == VantropeEnums::CallState::Paused ||
			          appState == VantropeEnums::CallState::PausedByRemote);
			if (mConferenceCore) mConferenceCore->setSubject(subject);
			setIsConference(isConference);
		});
		// Last: whoever reacts to the state sees every other value already.
		toCore(weak, [this, appState]() { setState(appState); });
	});
	relay(&CallModel::statusChanged, [](CallCore *call, vantrope::Call::Status status) {
		call->setStatus(VantropeEnums::callStatusFromSip(status));
	});
	relay(&CallModel::transferStateChanged,
	      [](CallCore *call, const std::shared_ptr<vantrope::Call> &, vantrope::Call::State state) {
		      call->setTransferState(VantropeEnums::callStateFromSip(state));
	      });
	connection->connectModelSignal(&CallModel::encryptionChanged, [this, weak,
	                                                               model](const std::shared_ptr<vantrope::Call> &call,
	                                                                      bool, const std::string &) {
		const auto encryption = VantropeEnums::mediaEncryptionFromSip(call->getCurrentParams()->getMediaEncryption());
		const bool verified = model->getAuthenticationTokenVerified();
		const bool mismatch = model->getZrtpCacheMismatchFlag();
		const QString localToken = StringConversion::cppStringToQString(model->getLocalAuthenticationToken());
		const QStringList remoteTokens = model->getRemoteAuthenticationTokens();
		toCore(weak, [this, encryption, verified, mismatch, localToken, remoteTokens]() {
			setLocalToken(localToken);
			setRemoteTokens(remoteTokens);
			setIsMismatch(mismatch);
			setTokenVerified(verified);
			setEncryption(encryption);
		});
		if (auto zrtp = readZrtpStats(call, false))
			toCore(weak, [this, stats = *zrtp]() {
				setZrtpStats(stats);
				// The text follows the key agreement in use.
				emit securityUpdated();
			});
	});
	connection->connectModelSignal(
	    &CallModel::conferenceChanged, [this, weak, model](const std::shared_ptr<vantrope::Conference> &conference) {
		    if (conference && !model->videoEnabled()) model->enableVideo(true);
		    const QSharedPointer<ConferenceCore> conferenceCore =
		        conference ? ConferenceCore::create(conference) : nullptr;
		    if (conference) {
			    const auto params = conference->getCurrentParams();
			    qCInfo(lcCall).noquote() << log("Conference changed, security level:")
			                             << (params ? VantropeEnums::conferenceSecurityLevelToString(
			                                              VantropeEnums::conferenceSecurityLevelFromSip(
			                                                  params->getSecurityLevel()))
			                                        : QStringLiteral("no conference params"));
			    const auto level = params && params->getSecurityLevel() == vantrope::Conference::SecurityLevel::EndToEnd
			                           ? VantropeEnums::ConferenceSecurityLevel::EndToEnd
			                           : VantropeEnums::ConferenceSecurityLevel::PointToPoint;
			    toCore(weak, [this, level]() { setConferenceSecurityLevel(level); });
		    }
		    toCore(weak, [this, conferenceCore]() {
			    // Before the conference, as the views expect: the grid reads it when the conference comes.
			    setIsConference(!conferenceCore.isNull());
			    setConference(conferenceCore);
			    if (conferenceCore)
				    if (auto lists = TopLevelLists::getInstance())
					    if (auto list = lists->getCallList()) list->updateHaveNonAdminMeeting();
		    });
	    });
	relay(&CallModel::conferenceVideoLayoutChanged,
	      [](CallCore *call, VantropeEnums::ConferenceLayout layout) { call->setConferenceVideoLayout(layout); });
	connection->connectModelSignal(&CallModel::videoDescriptorChanged, [this, weak, model]() {
		const auto source = model->getMonitor()->getVideoSource();
		auto descriptor = VideoSourceDescriptorCore::create(source ? source->clone() : nullptr);
		toCore(weak, [this, descriptor]() { setVideoSourceDescriptor(descriptor); });
	});
	connection->connectModelSignal(&CallModel::statsUpdated,
	                               [this, weak](const std::shared_ptr<vantrope::Call> &call,
	                                            const std::shared_ptr<const vantrope::CallStats> &stats) {
		                               if (auto audio = buildAudioStats(call, stats))
			                               toCore(weak, [this, audio = *audio]() { setAudioStats(audio); });
		                               else if (auto video = buildVideoStats(call, stats))
			                               toCore(weak, [this, video = *video]() { setVideoStats(video); });
	                               });
}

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

//--------------------------------------------------------------------------------------------------
// Headset buttons: requests of this call or of the first ringing call of the list.

void CallCore::connectHeadset() {
	auto connection = mCallModelConnection;
	QWeakPointer<ModelConnection> weak = connection;
	auto onGui = [this, connection, weak](auto signal, auto work) {
		connection->connectModelSignal(signal, [this, weak, work](auto... args) {
			toCore(weak, [this, work, args...]() { work(this, args...); });
		});
	};
	auto firstIncoming = []() -> QSharedPointer<CallCore> {
		auto lists = TopLevelLists::getInstance();
		auto list = lists ? lists->getCallList() : nullptr;
		return list ? list->getFirstIncomingCall() : nullptr;
	};
	onGui(&CallModel::headsetAnswerCallRequested, [firstIncoming](CallCore *) {
		if (auto call = firstIncoming()) {
			// The handle goes to the window only: none is made when there is no window to hold it.
			if (WindowAccess::getOrCreateCallsWindow()) WindowAccess::openCallsWindow(new CallGui(call));
			emit call->lAccept(false);
		}
	});
	onGui(&CallModel::headsetEndCallRequested, [](CallCore *call) {
		if (auto window = WindowAccess::getOrCreateCallsWindow()) window->setProperty("callTerminatedByUser", true);
		emit call->lTerminate();
	});
	onGui(&CallModel::headsetHoldCallRequested, [](CallCore *call) { emit call->lSetPaused(true); });
	onGui(&CallModel::headsetMicrophoneMuteToggled,
	      [](CallCore *call, bool mute) { emit call->lSetMicrophoneMuted(mute); });
	onGui(&CallModel::headsetRejectCallRequested, [firstIncoming](CallCore *) {
		if (auto call = firstIncoming()) emit call->lDecline();
	});
	onGui(&CallModel::headsetResumeCallRequested, [](CallCore *call) { emit call->lSetPaused(false); });
}
