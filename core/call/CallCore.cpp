// The call object: what it reads of the call when made, its lifetime and its setters.
#include "core/call/CallCore.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/conference/ConferenceCore.h"
#include "core/conference/ConferenceGui.h"
#include "core/video-source/VideoSourceDescriptorCore.h"
#include "core/video-source/VideoSourceDescriptorGui.h"
#include "model/call/CallModel.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/CallLog.h"
#include "vantrope/CallParams.h"
#include "vantrope/Conference.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Core.h"
#include "vantrope/Friend.h"
#include "vantrope/Vcard.h"
#include "vantrope/VideoSourceDescriptor.h"

#include <QJSEngine>
#include <cmath>

// Mirrors one library call in an object that the GUI thread owns. The constructor runs in the SIP
// thread and copies the call's values straight into members; create() then gives the object its
// self pointer and moves it over. From there on values arrive through the setters, called by the
// jobs the bridge posts, and a setter that finds a new value stores it before it emits.
// Encryption, token check, mismatch and conference flag feed one derived flag,
// zrtpVerificationNeeded, which is recomputed inside their setters. The destructor expects the
// main thread and cuts the link to the model before it lets its members go.
DEFINE_ABSTRACT_OBJECT(CallCore)

namespace {
// Tells whether the side that owns this direction sends a picture; a stream that only receives
// does not count. The constructor asks it of both sides' parameters.
bool sendsVideo(vantrope::MediaDirection direction) {
	return direction == vantrope::MediaDirection::SendOnly || direction == vantrope::MediaDirection::SendRecv;
}

// A null address gives an empty string, so callers can pass on what the call log returns without a
// test.
QString uriOnly(const std::shared_ptr<const vantrope::Address> &address) {
	return address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
}

// The conference must not be null. Every level other than EndToEnd reads as PointToPoint, and so
// do missing parameters; None is thus left to calls outside a conference. The bridge applies the
// same rule in onConferenceChanged, and the two must stay alike.
VantropeEnums::ConferenceSecurityLevel shownSecurityLevel(const std::shared_ptr<vantrope::Conference> &conference) {
	const auto params = conference->getCurrentParams();
	return params && params->getSecurityLevel() == vantrope::Conference::SecurityLevel::EndToEnd
	           ? VantropeEnums::ConferenceSecurityLevel::EndToEnd
	           : VantropeEnums::ConferenceSecurityLevel::PointToPoint;
}
} // namespace

QSharedPointer<CallCore> CallCore::create(const std::shared_ptr<vantrope::Call> &call) {
	// The pointer gets its own deleter because the last reference may be dropped in a thread other
	// than the main one, which the destructor checks for.
	QSharedPointer<CallCore> core(new CallCore(call), &ThreadSanitizer::deleteLater);
	core->setSelf(core);
	// Comes last: setSelf belongs to the SIP thread, and Qt lets an object be moved only from the
	// thread it lives in. After this line the SIP thread must change the object through posted
	// jobs only.
	GuiThread::moveToGuiThread(core.get());
	return core;
}

// Members are assigned directly and not through the setters: several of those check for the main
// thread, and nobody is connected yet to hear a signal.
CallCore::CallCore(const std::shared_ptr<vantrope::Call> &call) {
	qCDebug(lcCall) << "[CallCore] new" << this;
	// Shared pointers decide the lifetime; without this the QML engine could take over an object
	// without parent and let its garbage collector delete it.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	Thread::checkSipThread(getClassName());
	mDir = VantropeEnums::callDirFromSip(call->getDir());
	mCallModel = makeQObject_ptr<CallModel>(call);
	// The listener pointer shares the reference count of mCallModel, so it does not start a second
	// owner that would delete the model twice.
	mCallModel->setSelf(std::shared_ptr<vantrope::CallListener>(mCallModel, mCallModel.get()));

	mDuration = call->getDuration();
	// The same rule as in setDuration: a call already 12 seconds old starts as true, a fresh one
	// with 0 as false.
	mIsStarted = mDuration > 0;
	const auto params = call->getParams();
	mLocalVideoEnabled = sendsVideo(params->getVideoDirection());
	// Needs both: with the camera enabled but a direction that only receives, local video and
	// camera both read false.
	mCameraEnabled = mLocalVideoEnabled && params->cameraEnabled();
	qCDebug(lcCall) << "create call with camera enabled" << mLocalVideoEnabled << params->cameraEnabled();
	// May be null, in which case remote video and remote recording below read false.
	const auto remoteParams = call->getRemoteParams();
	mRemoteVideoEnabled = remoteParams && sendsVideo(remoteParams->getVideoDirection());
	mState = VantropeEnums::callStateFromSip(call->getState());

	const auto log = call->getCallLog();
	const auto remote = log->getRemoteAddress();
	mRemoteAddress = uriOnly(remote);
	mRemoteUsername = remote ? StringConversion::cppStringToQString(remote->getUsername()) : QString();
	mCallId = StringConversion::cppStringToQString(log->getCallId());
	const auto contact = ToolModel::findFriendByAddress(remote);
	if (contact) {
		// The vCard's full name goes before the friend's own name, which serves only when there is
		// no vCard.
		const auto vcard = contact->getVcard();
		mRemoteName = StringConversion::cppStringToQString(vcard ? vcard->getFullName() : contact->getName());
	}
	// Also reached by a contact whose name is empty, not just by a caller who is no contact.
	if (mRemoteName.isEmpty()) mRemoteName = ToolModel::getDisplayNameOfAddress(remote);
	// Only notes that a lookup is worth making: the caller is no contact and the core has at least
	// one remote directory. A missing core leaves the flag false.
	if (!contact) {
		auto model = CoreModel::getInstance();
		auto core = model ? model->getCore() : nullptr;
		mShouldFindRemoteFriend = core && !core->getRemoteContactDirectories().empty();
	}
	mLocalAddress = uriOnly(log->getLocalAddress());
	mStatus = VantropeEnums::callStatusFromSip(log->getStatus());
	mTransferState = VantropeEnums::callStateFromSip(call->getTransferState());
	mLocalToken = StringConversion::cppStringToQString(mCallModel->getLocalAuthenticationToken());
	mRemoteTokens = mCallModel->getRemoteAuthenticationTokens();

	mEncryption = VantropeEnums::mediaEncryptionFromSip(params->getMediaEncryption());
	mIsMismatch = call->getZrtpCacheMismatchFlag();
	// Without a result the default ZRTP figures stay.
	if (auto zrtp = readZrtpStats(call, true)) mZrtpStats = *zrtp;

	// In a conference the microphone state is read from the conference and not from the call, so
	// the two branches must both set mMicrophoneMuted.
	if (const auto conference = call->getConference()) {
		mIsConference = true;
		mConferenceCore = ConferenceCore::create(conference);
		mConferenceSecurityLevel = shownSecurityLevel(conference);
		mMicrophoneMuted = conference->getMicrophoneMuted();
	} else
		mMicrophoneMuted = call->getMicrophoneMuted();
	mSpeakerMuted = call->getSpeakerMuted();
	mPaused = mState == VantropeEnums::CallState::Pausing || mState == VantropeEnums::CallState::Paused ||
	          mState == VantropeEnums::CallState::PausedByRemote;
	mRecording = params->isRecording();
	mRemoteRecording = remoteParams && remoteParams->isRecording();
	// The level the views show, as the model's later reports give it.
	mMicrophoneVolume = CallModel::microphoneLevel(call->getRecordVolume());
	mRecordable = mState == VantropeEnums::CallState::StreamsRunning;
	// Without settings the layout keeps the member's default, ActiveSpeaker.
	if (auto settings = SettingsModel::getInstance())
		mConferenceVideoLayout = VantropeEnums::conferenceLayoutFromSip(settings->getDefaultConferenceLayout());
	const auto source = call->getVideoSource();
	// The descriptor gets a clone, so it does not share the object the call itself uses.
	mVideoSourceDescriptorCore = VideoSourceDescriptorCore::create(source ? source->clone() : nullptr);
	// Must stay after the encryption, mismatch and conference reads above, since the rule works on
	// those members.
	mZrtpVerificationNeeded = zrtpVerificationRule();
}

CallCore::~CallCore() {
	qCDebug(lcCall) << "[CallCore] delete" << this;
	Thread::checkMainThread("~" + getClassName());
	// Done before any member is released. Both this and the model are tested because an object
	// whose setSelf never ran has no connection yet.
	if (mCallModelConnection) mCallModelConnection->invalidate();
	// The model stops listening in its own thread before it goes.
	if (mCallModel) emit mCallModel->removeListener();
	mBridge.reset();
	mCallModelConnection.reset();
	mVideoSourceDescriptorCore.reset();
	mConferenceCore.reset();
	// Gives up this object's share only; the bridge holds the model through a shared pointer of
	// its own.
	mCallModel.reset();
}

//--------------------------------------------------------------------------------------------------
// Setters: each stores and tells only a change.

#define CALL_SETTER(Name, member, signal)                                                                              \
	if (member == Name) return;                                                                                        \
	member = Name;                                                                                                     \
	emit signal;

// A value the verification rule reads: the rule follows before the value's own news, so that
// whoever hears it reads both current.
#define SECURITY_SETTER(Name, member, signal)                                                                          \
	if (member == Name) return;                                                                                        \
	member = Name;                                                                                                     \
	updateZrtpVerificationNeeded();                                                                                    \
	emit signal;

// The return inside the macro leaves the setter itself, so a repeated status emits nothing, and a
// statement added after the macro line would run only on a change.
void CallCore::setStatus(VantropeEnums::CallStatus status) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	CALL_SETTER(status, mStatus, statusChanged(status))
}

void CallCore::setDir(VantropeEnums::CallDir dir) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	CALL_SETTER(dir, mDir, dirChanged(dir))
}

void CallCore::setState(VantropeEnums::CallState state) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	CALL_SETTER(state, mState, stateChanged(state))
}

void CallCore::setLastErrorMessage(const QString &message) {
	CALL_SETTER(message, mLastErrorMessage, lastErrorMessageChanged())
}

void CallCore::setDuration(int duration) {
	if (duration == mDuration) return;
	mDuration = duration;
	// Before the duration's signal, so a listener reads both values current. Going from 0 to 1
	// emits isStartedChanged and then durationChanged; from 1 to 2 only the second follows.
	setIsStarted(duration > 0);
	emit durationChanged(duration);
}

void CallCore::setQuality(float quality) {
	// NaN on either side counts as a change.
	if (!std::isnan(quality) && !std::isnan(mQuality) && quality == mQuality) return;
	// The raw float is kept while getQuality truncates it: going from 3.2 to 3.7 emits the signal
	// although the property reads 3 both times.
	mQuality = quality;
	emit qualityChanged(quality);
}

void CallCore::setSpeakerMuted(bool muted) {
	CALL_SETTER(muted, mSpeakerMuted, speakerMutedChanged())
}

void CallCore::setMicrophoneMuted(bool muted) {
	CALL_SETTER(muted, mMicrophoneMuted, microphoneMutedChanged())
}

void CallCore::setPaused(bool paused) {
	CALL_SETTER(paused, mPaused, pausedChanged())
}

void CallCore::setRemoteName(const QString &name) {
	CALL_SETTER(name, mRemoteName, remoteNameChanged())
}

// On a ZRTP call between two people without a mismatch, going to true turns the derived flag off:
// zrtpVerificationNeededChanged comes first, securityUpdated second. While a mismatch stands the
// flag stays on and only securityUpdated follows.
void CallCore::setTokenVerified(bool verified) {
	SECURITY_SETTER(verified, mTokenVerified, securityUpdated())
}

void CallCore::setIsMismatch(bool mismatch) {
	SECURITY_SETTER(mismatch, mIsMismatch, securityUpdated())
}

void CallCore::setEncryption(VantropeEnums::MediaEncryption encryption) {
	SECURITY_SETTER(encryption, mEncryption, securityUpdated())
}

// Reads members only, so the constructor can use it before any signal matters. A confirmed token
// alone does not make it false: verified with a mismatch still gives true, verified without one
// gives false, and any encryption but ZRTP, or a conference, gives false whatever the rest says.
bool CallCore::zrtpVerificationRule() const {
	return mEncryption == VantropeEnums::MediaEncryption::Zrtp && !mIsConference && (!mTokenVerified || mIsMismatch);
}

// Emits only when the result flips, and stores it first. Every setter of a value that
// zrtpVerificationRule reads has to come through here, or the flag goes stale.
void CallCore::updateZrtpVerificationNeeded() {
	const bool needed = zrtpVerificationRule();
	if (needed == mZrtpVerificationNeeded) return;
	mZrtpVerificationNeeded = needed;
	emit zrtpVerificationNeededChanged();
}

// The property is announced by securityUpdated, while setZrtpStats emits only zrtpStatsChanged.
// Whoever changes isPostQuantum must therefore emit securityUpdated too, as the bridge does.
QString CallCore::getEncryptionString() const {
	switch (mEncryption) {
	case VantropeEnums::MediaEncryption::None:
		return tr("media_encryption_none");
	case VantropeEnums::MediaEncryption::Srtp:
		return tr("media_encryption_srtp");
	case VantropeEnums::MediaEncryption::Zrtp:
		// Post-quantum only when the key agreement in use is.
		return mZrtpStats.isPostQuantum ? tr("media_encryption_post_quantum") : tr("media_encryption_zrtp");
	case VantropeEnums::MediaEncryption::Dtls:
		return tr("media_encryption_dtls");
	}
	return QString();
}

void CallCore::setConferenceSecurityLevel(VantropeEnums::ConferenceSecurityLevel level) {
	CALL_SETTER(level, mConferenceSecurityLevel, conferenceSecurityLevelChanged())
}

void CallCore::setLocalToken(const QString &token) {
	CALL_SETTER(token, mLocalToken, localTokenChanged())
}

void CallCore::setRemoteTokens(const QStringList &tokens) {
	// The order of the tokens counts: the same ones in another order are a change.
	if (tokens == mRemoteTokens) return;
	mRemoteTokens = tokens;
	qCInfo(lcCall) << "set zrtp remote tokens" << tokens;
	emit remoteTokensChanged();
}

void CallCore::setRemoteVideoEnabled(bool enabled) {
	CALL_SETTER(enabled, mRemoteVideoEnabled, remoteVideoEnabledChanged(enabled))
}

void CallCore::setLocalVideoEnabled(bool enabled) {
	if (enabled == mLocalVideoEnabled) return;
	qCDebug(lcCall) << "LocalVideoEnabled: " << enabled;
	mLocalVideoEnabled = enabled;
	emit localVideoEnabledChanged();
}

void CallCore::setCameraEnabled(bool enabled) {
	if (enabled == mCameraEnabled) return;
	qCDebug(lcCall) << "CameraEnabled: " << enabled;
	mCameraEnabled = enabled;
	emit cameraEnabledChanged();
}

void CallCore::setRecording(bool recording) {
	CALL_SETTER(recording, mRecording, recordingChanged())
}

void CallCore::setRemoteRecording(bool recording) {
	CALL_SETTER(recording, mRemoteRecording, remoteRecordingChanged())
}

void CallCore::setRecordable(bool recordable) {
	CALL_SETTER(recordable, mRecordable, recordableChanged())
}

void CallCore::setMicrophoneVolume(float volume) {
	// NaN passes as a change here as well, so repeated NaN reports emit each time.
	if (!std::isnan(volume) && !std::isnan(mMicrophoneVolume) && volume == mMicrophoneVolume) return;
	mMicrophoneVolume = volume;
	emit microphoneVolumeChanged();
}

void CallCore::setTransferState(VantropeEnums::CallState state){
    CALL_SETTER(state, mTransferState, transferStateChanged())}

ConferenceGui *CallCore::getConferenceGui() const {
	return mConferenceHandle.current(mConferenceCore);
}

void CallCore::setConference(const QSharedPointer<ConferenceCore> &conference) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	// Compares pointers, not conferences: a second ConferenceCore made for the same conference is
	// a change. On equal pointers mIsConference is left as it is.
	if (conference == mConferenceCore) return;
	mConferenceCore = conference;
	qCDebug(lcCall) << "[CallCore] Set conference : " << conference.get();
	// Runs after the pointer is stored, so whoever hears isConferenceChanged already reads the new
	// conference, or null after leaving; conferenceChanged follows.
	setIsConference(!conference.isNull());
	emit conferenceChanged();
}

// Also called by the bridge without setConference. An unconfirmed ZRTP call that joins a meeting
// loses its need for verification first, then isConferenceChanged is emitted.
void CallCore::setIsConference(bool isConference) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	SECURITY_SETTER(isConference, mIsConference, isConferenceChanged())
}

void CallCore::setConferenceVideoLayout(VantropeEnums::ConferenceLayout layout) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	CALL_SETTER(layout, mConferenceVideoLayout, conferenceVideoLayoutChanged())
}

VideoSourceDescriptorGui *CallCore::getVideoSourceDescriptorGui() const {
	return mVideoSourceDescriptorHandle.current(mVideoSourceDescriptorCore);
}

void CallCore::setVideoSourceDescriptor(const QSharedPointer<VideoSourceDescriptorCore> &descriptor) {
	// Compared as pointers, so a new descriptor object for the same source still emits.
	CALL_SETTER(descriptor, mVideoSourceDescriptorCore, videoSourceDescriptorChanged())
}

void CallCore::setZrtpStats(const ZrtpStats &stats) {
	CALL_SETTER(stats, mZrtpStats, zrtpStatsChanged())
}

void CallCore::setAudioStats(const AudioStats &stats) {
	// Compared field by field, so a report that yields the same four texts does not wake the
	// panel.
	CALL_SETTER(stats, mAudioStats, audioStatsChanged())
}

void CallCore::setVideoStats(const VideoStats &stats) {
	CALL_SETTER(stats, mVideoStats, videoStatsChanged())
}

void CallCore::setIsStarted(bool started) {
	CALL_SETTER(started, mIsStarted, isStartedChanged())
}

#undef SECURITY_SETTER
#undef CALL_SETTER
