// Construction and the requests a call takes: answer, refuse, hold, transfer,
// DTMF, devices, video and recording.
#include "model/call/CallModel.h"

#include <QDir>

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/paths/AppPaths.h"
#include "base/paths/FileNames.h"
#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/video-source/VideoSourceDescriptorModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AudioDevice.h"
#include "vantrope/CallLog.h"
#include "vantrope/CallParams.h"
#include "vantrope/Conference.h"
#include "vantrope/Core.h"
#include "vantrope/ErrorInfo.h"
#include "vantrope/Factory.h"
#include "vantrope/VideoSourceDescriptor.h"

DEFINE_ABSTRACT_OBJECT(CallModel)

namespace {
// Null while the core model or its core does not exist; the callers test for it.
std::shared_ptr<vantrope::Core> sipCore() {
	auto model = CoreModel::getInstance();
	return model ? model->getCore() : nullptr;
}

QString uriOnly(const std::shared_ptr<const vantrope::Address> &address) {
	return address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
}

} // namespace

// Builds the full path of a new .mkv file named after the address's user, creating the folder if
// needed. Returns an empty string when there is no folder or it cannot be made, and callers then
// leave the record file unset. A null address only leaves the user part empty.
std::string CallModel::newRecordFile(const std::shared_ptr<const vantrope::Address> &address) {
	// The folder the recordings page lists, so that every recording shows there.
	const auto settings = SettingsModel::getInstance();
	const QString folder = settings ? settings->getSavedCallsFolder() : AppPaths::findCapturesDirPath();
	if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
	const QString user = address ? StringConversion::cppStringToQString(address->getUsername()) : QString();
	return StringConversion::qStringToCppString(
	    QDir(folder).filePath(FileNames::generateSavedFilename(user, QString()) + QStringLiteral(".mkv")));
}

// The timers belong to the thread that creates them, so the object must be built in the SIP thread
// for its ticks to run there. The level timer starts at once and fires every 50 ms, 20 times a
// second; the one-second timer is only prepared here.
CallModel::CallModel(const std::shared_ptr<vantrope::Call> &call) : Listener(call) {
	mDurationTimer = new QTimer();
	mMicroVolumeTimer = new QTimer();
	qCDebug(lcCall).noquote() << "[CallModel] new" << this << "/ SDKModel=" << call.get();
	Thread::checkSipThread(getClassName());
	mDurationTimer->setInterval(1000);
	mDurationTimer->setSingleShot(false);
	// Both slots share the one-second timer, and Qt calls them in the order they were connected:
	// duration first, then quality.
	connect(mDurationTimer, &QTimer::timeout, this, &CallModel::onDurationTick);
	connect(mDurationTimer, &QTimer::timeout, this, &CallModel::onQualityTick);
	mMicroVolumeTimer->setInterval(50);
	mMicroVolumeTimer->setSingleShot(false);
	connect(mMicroVolumeTimer, &QTimer::timeout, this, &CallModel::onMicrophoneLevelTick);
	mMicroVolumeTimer->start();
}

// The timers have no parent, so they are deleted here, and this must happen in the thread they run
// in.
CallModel::~CallModel() {
	Thread::checkSipThread("~" + getClassName());
	mConference.reset();
	delete mMicroVolumeTimer;
	delete mDurationTimer;
}

// Gives the setters below a new parameter set for this call, which they edit and pass to update().
// Null without a core, in which case they return and leave the call as it is.
std::shared_ptr<vantrope::CallParams> CallModel::freshParams() const {
	auto core = sipCore();
	return core ? core->createCallParams(mMonitor) : nullptr;
}

// Prepares the answer to a call: a record file, the account that was called, and the video
// settings. Null when the core or the call is missing. The file is set in advance so that
// startRecording finds one later.
std::shared_ptr<vantrope::CallParams> CallModel::createCallParams(const std::shared_ptr<vantrope::Call> &call,
                                                                  bool withVideo) {
	auto core = sipCore();
	if (!core || !call) return nullptr;
	auto params = core->createCallParams(call);
	const auto to = call->getToAddress();
	// A folder that cannot be made costs the recording, never the answer.
	const std::string file = newRecordFile(to);
	if (!file.empty()) params->setRecordFile(file);
	const auto log = call->getCallLog();
	const auto local = log ? log->getLocalAddress() : nullptr;
	// Looks for the account whose identity matches the local address in the call log, so that the
	// answer uses the account that was reached. The first match wins; without one the parameters
	// keep the account they came with.
	if (local) {
		for (const auto &account : core->getAccountList()) {
			const auto identity = account->getParams() ? account->getParams()->getIdentityAddress() : nullptr;
			if (identity && identity->weakEqual(local)) {
				params->setAccount(account);
				break;
			}
		}
	}
	activateLocalVideo(params, withVideo);
	params->enableCamera(withVideo);
	return params;
}

// `enable` decides only whether video is sent; whether the call has video at all comes from the
// settings. Example: with video on in the settings, `enable` false and no screen sharing, the
// result is enabled video in RecvOnly, so the remote picture can still be received.
void CallModel::activateLocalVideo(std::shared_ptr<vantrope::CallParams> &params, bool enable) {
	const auto prefix = QStringLiteral("[CallModel]: %1");
	qCInfo(lcCall).noquote() << prefix.arg(
	    QString("Updating call with video enabled = %1 and media direction set to %2")
	        .arg(params->videoEnabled() ? 1 : 0)
	        .arg(int(params->getVideoDirection())));
	auto settings = SettingsModel::getInstance();
	// Without settings video is turned off.
	params->enableVideo(settings ? settings->getVideoEnabled() : false);
	// Screen sharing needs the sending direction as well, so it keeps SendRecv even when `enable`
	// is false.
	params->setVideoDirection(enable || params->screenSharingEnabled() ? vantrope::MediaDirection::SendRecv
	                                                                   : vantrope::MediaDirection::RecvOnly);
	qCInfo(lcCall).noquote() << prefix.arg(QString("Call updated with video enabled = %1 media direction set to %2")
	                                           .arg(params->videoEnabled() ? 1 : 0)
	                                           .arg(int(params->getVideoDirection())));
}

// Does nothing when no parameters can be made, and the call is then neither answered nor
// signalled.
void CallModel::accept(bool withVideo) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto params = createCallParams(mMonitor, withVideo);
	if (!params) return;
	qCInfo(lcCall).noquote() << log(QString("Accept call with params : enableVideo = %1 | enableCamera = %2")
	                                    .arg(params->videoEnabled() ? 1 : 0)
	                                    .arg(params->cameraEnabled() ? 1 : 0));
	mMonitor->acceptWithParams(params);
	emit localVideoEnabledChanged(withVideo);
	// Reported as on only if video was asked for and the parameters kept the camera enabled.
	emit cameraEnabledChanged(withVideo && params->cameraEnabled());
}

// Refuses with a SIP 603, a global failure: a proxy that rang several devices of the user stops
// trying the others. terminate() ends the call without giving such a reason.
void CallModel::decline() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto info = vantrope::Factory::get()->createErrorInfo();
	info->set("SIP", vantrope::Reason::Declined, 603, "Decline", "");
	mMonitor->terminateWithErrorInfo(info);
}

void CallModel::terminate() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	mMonitor->terminate();
}

// Ends all calls of the core, not just this one.
void CallModel::terminateAllCalls() {
	if (auto core = mMonitor->getCore()) core->terminateAllCalls();
}

// In a conference, pausing means leaving it and resuming means entering it again; a plain call is
// paused and resumed directly. Example: this call and B share a conference while D runs alone.
// Resuming this call pauses D and leaves B running, whereas without a conference every other
// running call is paused.
void CallModel::setPaused(bool paused) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	const auto conference = mMonitor->getConference();
	if (paused) {
		const auto remote = mMonitor->getRemoteAddress();
		qCInfo(lcCall).noquote() << "Pausing call" << (remote ? uriOnly(remote) : QStringLiteral("no remote address"));
		if (conference)
			conference->leave();
		else
			mMonitor->pause();
	} else {
		// One call runs at a time: the calls running outside this one's conference are held.
		if (const auto core = mMonitor->getCore())
			for (const auto &other : core->getCalls())
				if (other != mMonitor && other->getState() == vantrope::Call::State::StreamsRunning &&
				    (!conference || other->getConference() != conference))
					other->pause();
		// Comes after the other calls are held, so that they are asked to pause before this one
		// gets going. The call itself is resumed in both cases.
		if (conference) conference->enter();
		mMonitor->resume();
	}
}

// The library reports a refused transfer as -1; it is only logged, with no signal.
void CallModel::transferTo(const std::shared_ptr<vantrope::Address> &address) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	if (mMonitor->transferTo(address) == -1)
		qCWarning(lcCall).noquote() << log(QString("Unable to transfer: `%1`.").arg(uriOnly(address)));
}

// `call` is the one transferred, and this call is its destination, which is why the warning names
// the remote party of `call`.
void CallModel::transferToAnother(const std::shared_ptr<vantrope::Call> &call) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	if (!call) return;
	if (call->transferToAnother(mMonitor) == -1)
		qCWarning(lcCall).noquote() << log(QString("Unable to transfer: `%1`.").arg(uriOnly(call->getRemoteAddress())));
}

// Only the first character is used: "12#" sends 1. The tone is played through the core even when
// there is no call to send it on.
void CallModel::sendDtmf(const QString &dtmf) {
	// Nothing typed, nothing to send or play.
	if (dtmf.isEmpty()) return;
	const char digit = dtmf.at(0).toLatin1();
	qCInfo(lcCall).noquote() << log(QString("Send dtmf: `%1`.").arg(QChar::fromLatin1(digit)));
	if (mMonitor) mMonitor->sendDtmf(digit);
	if (auto core = sipCore()) core->playDtmf(digit, 200);
}

// While the call is in a conference the mute belongs to the conference, not to the call. The
// signal carries the state read back afterwards, so listeners see what was really applied.
void CallModel::setMicrophoneMuted(bool muted) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	if (const auto conference = mMonitor->getConference()) {
		conference->setMicrophoneMuted(muted);
		emit microphoneMutedChanged(conference->getMicrophoneMuted());
	} else {
		mMonitor->setMicrophoneMuted(muted);
		emit microphoneMutedChanged(mMonitor->getMicrophoneMuted());
	}
}

// Set on the call itself, conference or not; the signal repeats the requested value.
void CallModel::setSpeakerMuted(bool muted) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	mMonitor->setSpeakerMuted(muted);
	emit speakerMutedChanged(muted);
}

float CallModel::getMicrophoneVolume() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return mMonitor->getRecordVolume();
}

void CallModel::setInputAudioDevice(const std::shared_ptr<vantrope::AudioDevice> &device) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	emit inputAudioDeviceChanged(useAudioDevice(device, true));
}

void CallModel::setOutputAudioDevice(const std::shared_ptr<vantrope::AudioDevice> &device) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	emit outputAudioDeviceChanged(useAudioDevice(device, false));
}

// Shared by the two device setters, which emit the returned name. A null device is still passed to
// the call and gives an empty name.
std::string CallModel::useAudioDevice(const std::shared_ptr<vantrope::AudioDevice> &device, bool input) {
	// The running call switches its capture or playback in place: no re-INVITE.
	if (input)
		mMonitor->setInputAudioDevice(device);
	else
		mMonitor->setOutputAudioDevice(device);
	const std::string name = device ? device->getDeviceName() : std::string();
	qCInfo(lcCall).noquote() << log(input ? "Set input audio device" : "Set output audio device")
	                         << StringConversion::cppStringToQString(name);
	return name;
}

std::shared_ptr<const vantrope::AudioDevice> CallModel::getInputAudioDevice() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return mMonitor->getInputAudioDevice();
}

std::shared_ptr<const vantrope::AudioDevice> CallModel::getOutputAudioDevice() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return mMonitor->getOutputAudioDevice();
}

// Changes only whether the call has video; the direction and the camera flag stay as freshParams
// gave them.
void CallModel::enableVideo(bool enable) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto params = freshParams();
	if (!params) return;
	params->enableVideo(enable);
	mMonitor->update(params);
}

// Turning the camera off does not end the video: activateLocalVideo switches to RecvOnly, or keeps
// SendRecv while the screen is shared, and the camera flag is then cleared in the same update.
void CallModel::setCameraEnabled(bool enabled) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto params = freshParams();
	if (!params) return;
	activateLocalVideo(params, enabled);
	qCInfo(lcCall).noquote() << log("Enable camera :") << enabled;
	params->enableCamera(enabled);
	mMonitor->update(params);
}

// Changes the direction as setCameraEnabled does, but leaves the camera flag alone.
void CallModel::setLocalVideoEnabled(bool enabled) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto params = freshParams();
	if (!params) return;
	activateLocalVideo(params, enabled);
	mMonitor->update(params);
}

bool CallModel::videoEnabled() const {
	const auto params = mMonitor->getParams();
	return params && params->videoEnabled();
}

// The signal has no argument, so listeners read the new source back through the getters below.
void CallModel::setVideoSourceDescriptor(const std::shared_ptr<const vantrope::VideoSourceDescriptor> &descriptor) {
	mMonitor->setVideoSource(descriptor);
	emit videoDescriptorChanged();
}

// A null model becomes a null descriptor of the explicit pointer type, which selects the overload
// above.
void CallModel::setVideoSourceDescriptor(const std::shared_ptr<VideoSourceDescriptorModel> &model) {
	setVideoSourceDescriptor(model ? std::shared_ptr<const vantrope::VideoSourceDescriptor>(model->getDescriptor())
	                               : nullptr);
}

// The index of the shared display, or -1 when there is no source or something other than a display
// is shared.
int CallModel::getScreenSharingIndex() const {
	const auto source = mMonitor->getVideoSource();
	if (source && source->getScreenSharingType() == vantrope::VideoSourceScreenSharingType::Display)
		return vantrope::VideoSourceDescriptor::displayIndex(source->getScreenSharing());
	return -1;
}

// Without a source the answer is Display, so this value alone does not show that a screen is
// shared; getScreenSharingIndex gives -1 in that case.
VantropeEnums::VideoSourceScreenSharingType CallModel::getVideoSourceType() const {
	const auto source = mMonitor->getVideoSource();
	return VantropeEnums::videoSourceScreenSharingTypeFromSip(source ? source->getScreenSharingType()
	                                                                 : vantrope::VideoSourceScreenSharingType::Display);
}

// AudioOnly turns off video, camera and screen sharing in a single update. The other layouts
// enable both video and camera, even if the camera was off, and leave a running screen share as it
// is.
void CallModel::changeConferenceVideoLayout(VantropeEnums::ConferenceLayout layout) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto params = freshParams();
	if (!params) return;
	params->setConferenceVideoLayout(VantropeEnums::conferenceLayoutToSip(layout));
	const bool video = layout != VantropeEnums::ConferenceLayout::AudioOnly;
	params->enableVideo(video);
	params->enableCamera(video);
	if (!video && params->screenSharingEnabled()) params->enableScreenSharing(false);
	mMonitor->update(params);
}

VantropeEnums::ConferenceLayout CallModel::getConferenceVideoLayout() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return VantropeEnums::conferenceLayoutFromSip(mMonitor->getParams()->getConferenceVideoLayout());
}

std::shared_ptr<vantrope::Conference> CallModel::getConference() const {
	return mMonitor->getConference();
}

// A missing file is set through an update of the call before recording is requested, as the order
// matters to the library. If no file can be made the request still goes out, and the signal tells
// from the call's parameters whether it is recording.
void CallModel::startRecording() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	// A call placed or answered without our parameters (a referred call, one from another
	// program part) has no file yet, and the library refuses to record without one.
	if (mMonitor->getParams()->getRecordFile().empty()) {
		const std::string file = newRecordFile(mMonitor->getRemoteAddress());
		if (!file.empty()) setRecordFile(file);
	}
	mMonitor->startRecording();
	emit recordingChanged(mMonitor, mMonitor->getParams()->isRecording());
}

// Does not clear the record file, so a later startRecording finds one set and makes no new name.
void CallModel::stopRecording() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	mMonitor->stopRecording();
	emit recordingChanged(mMonitor, mMonitor->getParams()->isRecording());
}

// The path reaches the call only through an update; without a core nothing changes.
void CallModel::setRecordFile(const std::string &file) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto params = freshParams();
	if (!params) return;
	params->setRecordFile(file);
	mMonitor->update(params);
}

std::string CallModel::getRecordFile() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return mMonitor->getParams()->getRecordFile();
}

std::shared_ptr<const vantrope::Address> CallModel::getRemoteAddress() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return mMonitor->getRemoteAddress();
}

std::shared_ptr<const vantrope::CallStats> CallModel::getAudioStats() const {
	return mMonitor->getAudioStats();
}

std::shared_ptr<const vantrope::CallStats> CallModel::getVideoStats() const {
	return mMonitor->getVideoStats();
}

std::shared_ptr<const vantrope::CallStats> CallModel::getTextStats() const {
	return mMonitor->getTextStats();
}
