// What the library tells of a call, the duration and microphone timers, the
// conference layout, the end-of-call text and the short authentication string.
#include "model/call/CallModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "vantrope/CallParams.h"
#include "vantrope/Conference.h"
#include "vantrope/Core.h"

#include <QCoreApplication>

namespace {
// The direction belongs to the side whose parameters hold it: for the call's own it tells whether
// we send, for the remote ones whether the other party does. RecvOnly, like any direction not
// named here, counts as no video sent.
bool sendsVideo(vantrope::MediaDirection direction) {
	return direction == vantrope::MediaDirection::SendOnly || direction == vantrope::MediaDirection::SendRecv;
}

// A call of a conference has no recording of its own, as the calls window offers none.
bool recordsAutomatically(const vantrope::Call &call) {
	// Without settings nothing is recorded automatically. The ban on recordings wins over the wish
	// for automatic ones, and a call already recording is left alone, so startRecording is not
	// called on it twice.
	const auto settings = SettingsModel::getInstance();
	return settings && settings->getAutomaticallyRecordCallsEnabled() && !settings->getDisableCallRecordings() &&
	       !call.getConference() && !call.getParams()->isRecording();
}
} // namespace

//--------------------------------------------------------------------------------------------------
// Library events

void CallModel::onDtmfReceived(const CallPtr &call, int dtmf) {
	// Without a core the tone is not played here, but the signal below goes out all the same.
	if (auto model = CoreModel::getInstance())
		if (auto core = model->getCore()) core->playDtmf(static_cast<char>(dtmf), 200);
	emit dtmfReceived(call, dtmf);
}

void CallModel::onGoclearAckSent(const CallPtr &call) {
	emit goclearAckSent(call);
}

void CallModel::onEncryptionChanged(const CallPtr &call, bool on, const std::string &token) {
	emit encryptionChanged(call, on, token);
}

void CallModel::onAuthenticationTokenVerified(const CallPtr &call, bool verified) {
	emit authenticationTokenVerified(call, verified);
}

void CallModel::onSendMasterKeyChanged(const CallPtr &call, const std::string &key) {
	emit sendMasterKeyChanged(call, key);
}

void CallModel::onReceiveMasterKeyChanged(const CallPtr &call, const std::string &key) {
	emit receiveMasterKeyChanged(call, key);
}

void CallModel::onInfoMessageReceived(const CallPtr &call,
                                      const std::shared_ptr<const vantrope::InfoMessage> &message) {
	emit infoMessageReceived(call, message);
}

// The work a state needs comes first and stateChanged last, so slots connected directly to it find
// the conference, layout and error text already up to date. States other than StreamsRunning,
// Error and End are only passed on.
void CallModel::onStateChanged(const CallPtr &call, vantrope::Call::State state, const std::string &message) {
	using State = vantrope::Call::State;
	if (state == State::StreamsRunning) {
		// Streams can start running more than once in a call, for example after a hold, so what
		// follows must bear repetition. setConference does: it returns at once for the conference
		// it already has.
		setConference(call->getConference());
		mDurationTimer->start();
		const auto params = call->getParams();
		const auto remote = call->getRemoteParams();
		const auto direction = params->getVideoDirection();
		qCInfo(lcCall).noquote() << log("State changed, camera enabled =") << params->cameraEnabled()
		                         << "| video direction =" << int(direction);
		// The camera flag alone is not enough: with the camera enabled but the direction RecvOnly,
		// both signals below say false. With SendRecv and the camera off, local video is true and
		// the camera false.
		const bool localVideo = sendsVideo(direction);
		emit localVideoEnabledChanged(localVideo);
		emit cameraEnabledChanged(localVideo && params->cameraEnabled());
		// The remote parameters may be null; remote video then counts as off.
		emit remoteVideoEnabledChanged(remote && sendsVideo(remote->getVideoDirection()));
		// Needed although setConference updates the layout too: in an unchanged conference it
		// returns early, and video may have been switched since.
		updateConferenceVideoLayout();
		// Only when the media first runs: a recording the user stopped stays stopped after a hold.
		if (!mMediaRan) {
			// Set whether or not a recording starts: a call that is in a conference at this moment
			// is not recorded automatically later, even if it leaves the conference.
			mMediaRan = true;
			if (recordsAutomatically(*call)) startRecording();
		}
	} else if (state == State::Error || state == State::End) {
		mDurationTimer->stop();
		// An end whose reason has no text sends an empty error, which replaces any told earlier.
		updateCallErrorFromReason(call->getReason());
		// The recording ends with the call, and is told as when the user stops it.
		if (call->getParams()->isRecording()) stopRecording();
	}
	emit stateChanged(call, state, message);
}

void CallModel::onStatsUpdated(const CallPtr &call, const std::shared_ptr<const vantrope::CallStats> &stats) {
	emit statsUpdated(call, stats);
}

void CallModel::onTransferStateChanged(const CallPtr &call, vantrope::Call::State state) {
	emit transferStateChanged(call, state);
}

void CallModel::onAckProcessing(const CallPtr &call, const std::shared_ptr<vantrope::Headers> &ack, bool isReceived) {
	emit ackProcessing(call, ack, isReceived);
}

void CallModel::onTmmbrReceived(const CallPtr &call, int streamIndex, int tmmbr) {
	emit tmmbrReceived(call, streamIndex, tmmbr);
}

void CallModel::onSnapshotTaken(const CallPtr &call, const std::string &filePath) {
	emit snapshotTaken(call, filePath);
}

void CallModel::onNextVideoFrameDecoded(const CallPtr &call) {
	emit nextVideoFrameDecoded(call);
}

void CallModel::onCameraNotWorking(const CallPtr &call, const std::string &cameraName) {
	emit cameraNotWorking(call, cameraName);
}

void CallModel::onVideoDisplayErrorOccurred(const CallPtr &call, int errorCode) {
	emit videoDisplayErrorOccurred(call, errorCode);
}

void CallModel::onAudioDeviceChanged(const CallPtr &call, const std::shared_ptr<vantrope::AudioDevice> &audioDevice) {
	qCInfo(lcCall).noquote() << log("audio device changed");
	emit audioDeviceChanged(call, audioDevice);
}

void CallModel::onRemoteRecording(const CallPtr &call, bool recording) {
	emit remoteRecording(call, recording);
}

// The headset handlers do not act on the call: answering, ending, holding or muting is left to
// whoever is connected. Their signals leave out the call, since this model stands for a single
// one.
void CallModel::onHeadsetAnswerCallRequested(const CallPtr &) {
	emit headsetAnswerCallRequested();
}

void CallModel::onHeadsetEndCallRequested(const CallPtr &) {
	emit headsetEndCallRequested();
}

void CallModel::onHeadsetHoldCallRequested(const CallPtr &) {
	emit headsetHoldCallRequested();
}

void CallModel::onHeadsetMicrophoneMuteToggled(const CallPtr &, bool mute) {
	emit headsetMicrophoneMuteToggled(mute);
}

void CallModel::onHeadsetRejectCallRequested(const CallPtr &) {
	emit headsetRejectCallRequested();
}

void CallModel::onHeadsetResumeCallRequested(const CallPtr &) {
	emit headsetResumeCallRequested();
}

void CallModel::onStatusChanged(const std::shared_ptr<vantrope::Call> &, vantrope::Call::Status status) {
	qCDebug(lcCall) << "CallModel::onStatusChanged" << int(status);
	emit statusChanged(status);
}

void CallModel::onDirChanged(const std::shared_ptr<vantrope::Call> &, vantrope::Call::Dir dir) {
	emit dirChanged(dir);
}

//--------------------------------------------------------------------------------------------------
// Timers

void CallModel::onDurationTick() {
	// The duration is asked of the call at each tick rather than counted here, so a late tick
	// leaves no lasting error.
	emit durationChanged(mMonitor->getDuration());
}

void CallModel::onQualityTick() {
	emit qualityUpdated(mMonitor->getCurrentQuality());
}

// Linear between the bounds: -20 dB gives 0, -15 dB gives 0.25, -10 dB gives 0.5 and 0 dB gives 1.
// The two tests cut off the rest: -35 dB gives 0 rather than -0.75.
float CallModel::microphoneLevel(float decibels) {
	if (decibels < -20.f) return 0.f;
	if (decibels > 0.f) return 1.f;
	return (decibels + 20.f) / 20.f;
}

void CallModel::onMicrophoneLevelTick() {
	emit microphoneVolumeChanged(microphoneLevel(mMonitor->getRecordVolume()));
}

//--------------------------------------------------------------------------------------------------
// Conference and its layout

void CallModel::setConference(const std::shared_ptr<vantrope::Conference> &conference) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	// Null is a valid value and means no conference; going from a conference to null is a change
	// and is told. The same pointer again ends here, without a signal.
	if (conference == mConference) return;
	// Stored before the layout is worked out, because updateConferenceVideoLayout reads
	// mConference.
	mConference = conference;
	// Its layout first: the views that hear of the conference then open the layout it has.
	updateConferenceVideoLayout();
	emit conferenceChanged(conference);
}

void CallModel::updateConferenceVideoLayout() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	const auto params = mMonitor->getParams();
	// Outside a conference the layout is ActiveSpeaker, with or without video. In one, the layout
	// of the parameters counts only while video is enabled; otherwise it is AudioOnly.
	VantropeEnums::ConferenceLayout layout = VantropeEnums::ConferenceLayout::ActiveSpeaker;
	if (mConference)
		layout = params->videoEnabled() ? VantropeEnums::conferenceLayoutFromSip(params->getConferenceVideoLayout())
		                                : VantropeEnums::ConferenceLayout::AudioOnly;
	// mConferenceVideoLayout is empty until the first pass, so the first layout is told even when
	// it is ActiveSpeaker. After that only a change gets past this line, so repeated calls cost no
	// extra signals.
	if (mConferenceVideoLayout && *mConferenceVideoLayout == layout) return;
	qCDebug(lcCall).noquote() << "Updating layout from"
	                          << (mConferenceVideoLayout
	                                  ? VantropeEnums::conferenceLayoutToString(*mConferenceVideoLayout)
	                                  : QStringLiteral("none"))
	                          << "into" << VantropeEnums::conferenceLayoutToString(layout);
	mConferenceVideoLayout = layout;
	emit conferenceVideoLayoutChanged(layout);
}

//--------------------------------------------------------------------------------------------------
// End of a call

QString CallModel::errorTextOfReason(vantrope::Reason reason) {
	using R = vantrope::Reason;
	// Stays null for a reason without a case, which gives an empty text. QT_TRANSLATE_NOOP only
	// marks the ids for the translation tools; the lookup at the end uses the language installed
	// at that time. Its context must match the one marked here, or no translation is found.
	const char *id = nullptr;
	switch (reason) {
	case R::NoResponse:
		id = QT_TRANSLATE_NOOP("CallModel", "call_error_no_response_toast");
		break;
	case R::Forbidden:
		id = QT_TRANSLATE_NOOP("CallModel", "call_error_forbidden_resource_toast");
		break;
	case R::Declined:
		id = QT_TRANSLATE_NOOP("CallModel", "call_error_user_declined_toast");
		break;
	case R::NotFound:
		id = QT_TRANSLATE_NOOP("CallModel", "call_error_user_not_found_toast");
		break;
	case R::NotAnswered:
		id = QT_TRANSLATE_NOOP("CallModel", "call_error_not_answered_toast");
		break;
	case R::Busy:
		id = QT_TRANSLATE_NOOP("CallModel", "call_error_user_busy_toast");
		break;
	case R::IOError:
		id = QT_TRANSLATE_NOOP("CallModel", "call_error_io_error_toast");
		break;
	case R::DoNotDisturb:
		id = QT_TRANSLATE_NOOP("CallModel", "call_error_do_not_disturb_toast");
		break;
	case R::NotAcceptable:
		id = QT_TRANSLATE_NOOP("CallModel", "call_error_incompatible_media_params_toast");
		break;
	case R::TemporarilyUnavailable:
		id = QT_TRANSLATE_NOOP("CallModel", "call_error_temporarily_unavailable_toast");
		break;
	case R::ServerTimeout:
		id = QT_TRANSLATE_NOOP("CallModel", "call_error_server_timeout_toast");
		break;
	default:
		break;
	}
	return id ? QCoreApplication::translate("CallModel", id) : QString();
}

void CallModel::updateCallErrorFromReason(vantrope::Reason reason) {
	qCDebug(lcCall).noquote() << log("call Error reason") << int(reason);
	const QString error = errorTextOfReason(reason);
	if (!error.isEmpty())
		qCInfo(lcCall).noquote() << log(QString("Call terminated with error (%1):").arg(error)) << this;
	emit errorMessageChanged(error);
}

//--------------------------------------------------------------------------------------------------
// Short authentication string

void CallModel::checkAuthenticationToken(const QString &token) {
	// Gives no verdict to the caller: verification is told by onAuthenticationTokenVerified or
	// read with getAuthenticationTokenVerified.
	Thread::checkSipThread(log(Q_FUNC_INFO));
	mMonitor->checkAuthenticationTokenSelected(StringConversion::qStringToCppString(token));
}

bool CallModel::getAuthenticationTokenVerified() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return mMonitor->getAuthenticationTokenVerified();
}

std::string CallModel::getLocalAuthenticationToken() const {
	return mMonitor->getLocalAuthenticationToken();
}

QStringList CallModel::getRemoteAuthenticationTokens() const {
	QStringList tokens;
	for (const auto &token : mMonitor->getRemoteAuthenticationTokens())
		tokens << StringConversion::cppStringToQString(token);
	return tokens;
}

void CallModel::skipZrtpAuthentication() {
	mMonitor->skipZrtpAuthentication();
}

bool CallModel::getZrtpCacheMismatchFlag() const {
	return mMonitor->getZrtpCacheMismatchFlag();
}
