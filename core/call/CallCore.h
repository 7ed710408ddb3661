#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "base/proxy/HandleCache.h"
#include "core/call/AudioStats.h"
#include "core/call/VideoStats.h"
#include "core/call/ZrtpStats.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <cmath>
#include <memory>
#include <optional>

namespace vantrope {
class Call;
class CallStats;
} // namespace vantrope
class CallCoreBridge;
class CallModel;
class ConferenceCore;
class ConferenceGui;
class VideoSourceDescriptorCore;
class VideoSourceDescriptorGui;
template <class A, class B> class SafeConnection;
Q_MOC_INCLUDE("core/conference/ConferenceGui.h")
Q_MOC_INCLUDE("core/video-source/VideoSourceDescriptorGui.h")

// One call as QML sees it, in the GUI thread: a copy of the call read once in
// the SIP thread and kept current by its model's signals, which its bridge
// (CallCoreBridge) hears there. Requests (the `l` signals) go to the model;
// properties change only when the model reports back.
class CallCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(VantropeEnums::CallStatus status READ getStatus NOTIFY statusChanged)
	Q_PROPERTY(VantropeEnums::CallDir dir READ getDir NOTIFY dirChanged)
	Q_PROPERTY(VantropeEnums::CallState state READ getState NOTIFY stateChanged)
	Q_PROPERTY(QString lastErrorMessage READ getLastErrorMessage NOTIFY lastErrorMessageChanged)
	Q_PROPERTY(int duration READ getDuration NOTIFY durationChanged)
	Q_PROPERTY(int quality READ getQuality NOTIFY qualityChanged)
	Q_PROPERTY(bool speakerMuted READ getSpeakerMuted WRITE lSetSpeakerMuted NOTIFY speakerMutedChanged)
	Q_PROPERTY(bool microphoneMuted READ getMicrophoneMuted WRITE lSetMicrophoneMuted NOTIFY microphoneMutedChanged)
	Q_PROPERTY(bool paused READ getPaused WRITE lSetPaused NOTIFY pausedChanged)
	Q_PROPERTY(QString remoteName READ getRemoteName WRITE setRemoteName NOTIFY remoteNameChanged)
	Q_PROPERTY(QString remoteAddress READ getRemoteAddress CONSTANT)
	Q_PROPERTY(QString localAddress READ getLocalAddress CONSTANT)
	Q_PROPERTY(bool tokenVerified READ getTokenVerified WRITE setTokenVerified NOTIFY securityUpdated)
	Q_PROPERTY(bool isMismatch READ getIsMismatch WRITE setIsMismatch NOTIFY securityUpdated)
	Q_PROPERTY(VantropeEnums::MediaEncryption encryption READ getEncryption NOTIFY securityUpdated)
	Q_PROPERTY(VantropeEnums::ConferenceSecurityLevel conferenceSecurityLevel READ getConferenceSecurityLevel NOTIFY
	               conferenceSecurityLevelChanged)
	Q_PROPERTY(QString encryptionString READ getEncryptionString NOTIFY securityUpdated)
	// The calls window asks the user to compare the codes of a ZRTP call between two people whose code
	// is not confirmed, or whose secret kept from earlier calls no longer matches; a meeting's code is
	// the server's. Told before the news of the value that changed it.
	Q_PROPERTY(bool zrtpVerificationNeeded READ getZrtpVerificationNeeded NOTIFY zrtpVerificationNeededChanged)
	Q_PROPERTY(QString localToken READ getLocalToken WRITE setLocalToken NOTIFY localTokenChanged)
	Q_PROPERTY(QStringList remoteTokens READ getRemoteTokens WRITE setRemoteTokens NOTIFY remoteTokensChanged)
	Q_PROPERTY(
	    bool remoteVideoEnabled READ getRemoteVideoEnabled WRITE setRemoteVideoEnabled NOTIFY remoteVideoEnabledChanged)
	Q_PROPERTY(bool localVideoEnabled READ getLocalVideoEnabled NOTIFY localVideoEnabledChanged)
	Q_PROPERTY(bool cameraEnabled READ getCameraEnabled WRITE lSetCameraEnabled NOTIFY cameraEnabledChanged)
	Q_PROPERTY(bool recording READ getRecording WRITE setRecording NOTIFY recordingChanged)
	Q_PROPERTY(bool remoteRecording READ getRemoteRecording WRITE setRemoteRecording NOTIFY remoteRecordingChanged)
	Q_PROPERTY(bool recordable READ getRecordable WRITE setRecordable NOTIFY recordableChanged)
	Q_PROPERTY(float microVolume READ getMicrophoneVolume WRITE setMicrophoneVolume NOTIFY microphoneVolumeChanged)
	Q_PROPERTY(VantropeEnums::CallState transferState READ getTransferState NOTIFY transferStateChanged)
	Q_PROPERTY(ConferenceGui *conference READ getConferenceGui NOTIFY conferenceChanged)
	Q_PROPERTY(bool isConference READ getIsConference NOTIFY isConferenceChanged)
	Q_PROPERTY(VantropeEnums::ConferenceLayout conferenceVideoLayout READ getConferenceVideoLayout WRITE
	               lSetConferenceVideoLayout NOTIFY conferenceVideoLayoutChanged)
	Q_PROPERTY(VideoSourceDescriptorGui *videoSourceDescriptor READ getVideoSourceDescriptorGui WRITE
	               lSetVideoSourceDescriptor NOTIFY videoSourceDescriptorChanged)
	Q_PROPERTY(ZrtpStats zrtpStats READ getZrtpStats WRITE setZrtpStats NOTIFY zrtpStatsChanged)
	Q_PROPERTY(AudioStats audioStats READ getAudioStats WRITE setAudioStats NOTIFY audioStatsChanged)
	Q_PROPERTY(VideoStats videoStats READ getVideoStats WRITE setVideoStats NOTIFY videoStatsChanged)
	Q_PROPERTY(bool isStarted READ getIsStarted WRITE setIsStarted NOTIFY isStartedChanged)

public:
	// SIP thread: builds the object and its model, wires them, then hands the object to the GUI thread.
	static QSharedPointer<CallCore> create(const std::shared_ptr<vantrope::Call> &call);
	// SIP thread.
	explicit CallCore(const std::shared_ptr<vantrope::Call> &call);
	~CallCore() override;
	// SIP thread, before the move: the road to the model and the bridge on it (CallCoreRequests.cpp); a
	// caller who is no contact is then looked up in the remote contact directories.
	void setSelf(QSharedPointer<CallCore> me);
	// SIP thread (CallCoreStats.cpp): the texts of fresh statistics of an audio, or a video, stream;
	// nothing for a stream of the other kinds.
	static std::optional<AudioStats> buildAudioStats(const std::shared_ptr<vantrope::Call> &call,
	                                                 const std::shared_ptr<const vantrope::CallStats> &stats);
	static std::optional<VideoStats> buildVideoStats(const std::shared_ptr<vantrope::Call> &call,
	                                                 const std::shared_ptr<const vantrope::CallStats> &stats);
	// SIP thread: the ZRTP algorithms of a ZRTP call, when the library has audio statistics.
	static std::optional<ZrtpStats> readZrtpStats(const std::shared_ptr<vantrope::Call> &call, bool atCreation);

	std::shared_ptr<CallModel> getModel() const { return mCallModel; }
	QString getCallId() const { return mCallId; }
	QSharedPointer<ConferenceCore> getConferenceCore() const { return mConferenceCore; }
	QSharedPointer<VideoSourceDescriptorCore> getVideoSourceDescriptorCore() const {
		return mVideoSourceDescriptorCore;
	}

	VantropeEnums::CallStatus getStatus() const { return mStatus; }
	void setStatus(VantropeEnums::CallStatus status);
	VantropeEnums::CallDir getDir() const { return mDir; }
	void setDir(VantropeEnums::CallDir dir);
	VantropeEnums::CallState getState() const { return mState; }
	void setState(VantropeEnums::CallState state);
	QString getLastErrorMessage() const { return mLastErrorMessage; }
	void setLastErrorMessage(const QString &message);
	int getDuration() const { return mDuration; }
	void setDuration(int duration);
	// Truncated toward zero; no rating (NaN) reads 0.
	int getQuality() const { return std::isnan(mQuality) ? 0 : static_cast<int>(mQuality); }
	void setQuality(float quality);
	bool getSpeakerMuted() const { return mSpeakerMuted; }
	void setSpeakerMuted(bool muted);
	bool getMicrophoneMuted() const { return mMicrophoneMuted; }
	void setMicrophoneMuted(bool muted);
	bool getPaused() const { return mPaused; }
	void setPaused(bool paused);
	QString getRemoteName() const { return mRemoteName; }
	void setRemoteName(const QString &name);
	QString getRemoteAddress() const { return mRemoteAddress; }
	QString getRemoteUsername() const { return mRemoteUsername; }
	QString getLocalAddress() const { return mLocalAddress; }
	bool getTokenVerified() const { return mTokenVerified; }
	void setTokenVerified(bool verified);
	bool getIsMismatch() const { return mIsMismatch; }
	void setIsMismatch(bool mismatch);
	// The call's own media encryption; the security of a conference is told apart.
	VantropeEnums::MediaEncryption getEncryption() const { return mEncryption; }
	void setEncryption(VantropeEnums::MediaEncryption encryption);
	QString getEncryptionString() const;
	bool getZrtpVerificationNeeded() const { return mZrtpVerificationNeeded; }
	VantropeEnums::ConferenceSecurityLevel getConferenceSecurityLevel() const { return mConferenceSecurityLevel; }
	void setConferenceSecurityLevel(VantropeEnums::ConferenceSecurityLevel level);
	QString getLocalToken() const { return mLocalToken; }
	void setLocalToken(const QString &token);
	QStringList getRemoteTokens() const { return mRemoteTokens; }
	void setRemoteTokens(const QStringList &tokens);
	bool getRemoteVideoEnabled() const { return mRemoteVideoEnabled; }
	void setRemoteVideoEnabled(bool enabled);
	bool getLocalVideoEnabled() const { return mLocalVideoEnabled; }
	void setLocalVideoEnabled(bool enabled);
	bool getCameraEnabled() const { return mCameraEnabled; }
	void setCameraEnabled(bool enabled);
	bool getRecording() const { return mRecording; }
	void setRecording(bool recording);
	bool getRemoteRecording() const { return mRemoteRecording; }
	void setRemoteRecording(bool recording);
	bool getRecordable() const { return mRecordable; }
	void setRecordable(bool recordable);
	float getMicrophoneVolume() const { return mMicrophoneVolume; }
	void setMicrophoneVolume(float volume);
	VantropeEnums::CallState getTransferState() const { return mTransferState; }
	void setTransferState(VantropeEnums::CallState state);
	// A new handle at every read, null outside a conference.
	ConferenceGui *getConferenceGui() const;
	void setConference(const QSharedPointer<ConferenceCore> &conference);
	bool getIsConference() const { return mIsConference; }
	void setIsConference(bool isConference);
	VantropeEnums::ConferenceLayout getConferenceVideoLayout() const { return mConferenceVideoLayout; }
	void setConferenceVideoLayout(VantropeEnums::ConferenceLayout layout);
	VideoSourceDescriptorGui *getVideoSourceDescriptorGui() const;
	void setVideoSourceDescriptor(const QSharedPointer<VideoSourceDescriptorCore> &descriptor);
	ZrtpStats getZrtpStats() const { return mZrtpStats; }
	void setZrtpStats(const ZrtpStats &stats);
	AudioStats getAudioStats() const { return mAudioStats; }
	void setAudioStats(const AudioStats &stats);
	VideoStats getVideoStats() const { return mVideoStats; }
	void setVideoStats(const VideoStats &stats);
	bool getIsStarted() const { return mIsStarted; }
	void setIsStarted(bool started);

	// What the bridge's jobs hand over, in this thread.
	// The recording flag reported after a start or a stop; `callsWindowCloses` when the end of the last
	// call stopped it.
	void applyRecording(bool recording, const QString &recordFile, bool callsWindowCloses);
	// The call's video source (camera or shared screen) stopped, for `reason`.
	void applyVideoSourceFailure(const QString &reason);

signals:
	void statusChanged(VantropeEnums::CallStatus status);
	void dirChanged(VantropeEnums::CallDir dir);
	void stateChanged(VantropeEnums::CallState state);
	void lastErrorMessageChanged();
	void durationChanged(int duration);
	void qualityChanged(float quality);
	void speakerMutedChanged();
	void microphoneMutedChanged();
	void pausedChanged();
	void remoteNameChanged();
	void securityUpdated();
	void tokenVerified();
	void zrtpVerificationNeededChanged();
	void conferenceSecurityLevelChanged();
	void localTokenChanged();
	void remoteTokensChanged();
	void remoteVideoEnabledChanged(bool remoteVideoEnabled);
	void localVideoEnabledChanged();
	void cameraEnabledChanged();
	void recordingChanged();
	void remoteRecordingChanged();
	void recordableChanged();
	void microphoneVolumeChanged();
	void transferStateChanged();
	void conferenceChanged();
	void isConferenceChanged();
	void conferenceVideoLayoutChanged();
	void videoSourceDescriptorChanged();
	void zrtpStatsChanged();
	void audioStatsChanged();
	void videoStatsChanged();
	void isStartedChanged();

	// Requests to the model.
	void lAccept(bool withVideo);
	void lDecline();
	void lTerminate();
	void lTerminateAllCalls();
	void lSetSpeakerMuted(bool muted);
	void lSetMicrophoneMuted(bool isMuted);
	void lSetCameraEnabled(bool enabled);
	void lSetVideoEnabled(bool enabled);
	void lSetPaused(bool paused);
	void lTransferCall(QString address);
	void lTransferCallToAnother(QString uri);
	void lStartRecording();
	void lStopRecording();
	void lCheckAuthenticationTokenSelected(QString token);
	void lSkipZrtpAuthentication();
	void lSetInputAudioDevice(QString id);
	void lSetOutputAudioDevice(QString id);
	void lSetConferenceVideoLayout(VantropeEnums::ConferenceLayout layout);
	void lSetVideoSourceDescriptor(VideoSourceDescriptorGui *gui);
	void lSendDtmf(QString dtmf);

private:
	using ModelConnection = SafeConnection<CallCore, CallModel>;
	// Requests to the model, and the model's news and headset buttons to the bridge.
	void connectRequests();
	void connectUpdates();
	void connectHeadset();
	bool zrtpVerificationRule() const;
	void updateZrtpVerificationNeeded();

	std::shared_ptr<CallModel> mCallModel;
	QSharedPointer<ModelConnection> mCallModelConnection;
	std::shared_ptr<CallCoreBridge> mBridge;
	QSharedPointer<ConferenceCore> mConferenceCore;
	QSharedPointer<VideoSourceDescriptorCore> mVideoSourceDescriptorCore;
	HandleCache<ConferenceCore, ConferenceGui> mConferenceHandle;
	HandleCache<VideoSourceDescriptorCore, VideoSourceDescriptorGui> mVideoSourceDescriptorHandle;
	// A start of recording was asked and not answered yet.
	bool mRecordingAsked = false;

	QString mCallId;
	QString mRemoteUsername;
	bool mShouldFindRemoteFriend = false;

	VantropeEnums::CallStatus mStatus = VantropeEnums::CallStatus::Success;
	VantropeEnums::CallDir mDir = VantropeEnums::CallDir::Outgoing;
	VantropeEnums::CallState mState = VantropeEnums::CallState::Idle;
	QString mLastErrorMessage;
	int mDuration = 0;
	float mQuality = 0;
	bool mSpeakerMuted = false;
	bool mMicrophoneMuted = false;
	bool mPaused = false;
	QString mRemoteName;
	QString mRemoteAddress;
	QString mLocalAddress;
	bool mTokenVerified = false;
	bool mIsMismatch = false;
	VantropeEnums::MediaEncryption mEncryption = VantropeEnums::MediaEncryption::None;
	bool mZrtpVerificationNeeded = false;
	// Outside a conference nothing sets it: None is its defined value.
	VantropeEnums::ConferenceSecurityLevel mConferenceSecurityLevel = VantropeEnums::ConferenceSecurityLevel::None;
	QString mLocalToken;
	QStringList mRemoteTokens;
	bool mRemoteVideoEnabled = false;
	bool mLocalVideoEnabled = false;
	bool mCameraEnabled = false;
	bool mRecording = false;
	bool mRemoteRecording = false;
	bool mRecordable = false;
	float mMicrophoneVolume = 0;
	VantropeEnums::CallState mTransferState = VantropeEnums::CallState::Idle;
	bool mIsConference = false;
	VantropeEnums::ConferenceLayout mConferenceVideoLayout = VantropeEnums::ConferenceLayout::ActiveSpeaker;
	ZrtpStats mZrtpStats;
	AudioStats mAudioStats;
	VideoStats mVideoStats;
	bool mIsStarted = false;

	DECLARE_ABSTRACT_OBJECT
};
