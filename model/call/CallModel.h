#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "model/listener/Listener.h"
#include "vantrope/Call.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

namespace vantrope {
class CallParams;
class Conference;
class VideoSourceDescriptor;
} // namespace vantrope
class VideoSourceDescriptorModel;

// One call of the library in the SIP thread: carries out what the user asks of
// it and turns its events into signals. Knows nothing of the GUI side.
class CallModel : public Listener<vantrope::Call, vantrope::CallListener>,
                  public vantrope::CallListener,
                  public AbstractObject {
	Q_OBJECT
public:
	explicit CallModel(const std::shared_ptr<vantrope::Call> &call);
	~CallModel() override;

	void accept(bool withVideo);
	// Refuses with "603 Decline".
	void decline();
	void terminate();
	// Every call of the core, not only this one.
	void terminateAllCalls();
	// Pauses or resumes; a call in a conference leaves or re-enters it instead.
	void setPaused(bool paused);
	void transferTo(const std::shared_ptr<vantrope::Address> &address);
	// Attended transfer: the party of `call` is asked to call this call's party.
	void transferToAnother(const std::shared_ptr<vantrope::Call> &call);
	// Sends the first character and plays it here for 200 ms.
	void sendDtmf(const QString &dtmf);

	// The parameters an answer uses: a record file in the captures folder, the
	// account of the call's local address, video as asked.
	static std::shared_ptr<vantrope::CallParams> createCallParams(const std::shared_ptr<vantrope::Call> &call,
	                                                              bool withVideo);
	static void activateLocalVideo(std::shared_ptr<vantrope::CallParams> &params, bool enable);
	// A new file in the recordings folder, named after `address`'s user; empty when the folder
	// cannot be made.
	static std::string newRecordFile(const std::shared_ptr<const vantrope::Address> &address);

	void setMicrophoneMuted(bool muted);
	void setSpeakerMuted(bool muted);
	float getMicrophoneVolume() const;
	void setInputAudioDevice(const std::shared_ptr<vantrope::AudioDevice> &device);
	void setOutputAudioDevice(const std::shared_ptr<vantrope::AudioDevice> &device);
	std::shared_ptr<const vantrope::AudioDevice> getInputAudioDevice() const;
	std::shared_ptr<const vantrope::AudioDevice> getOutputAudioDevice() const;

	void enableVideo(bool enable);
	void setCameraEnabled(bool enabled);
	void setLocalVideoEnabled(bool enabled);
	bool videoEnabled() const;
	void setVideoSourceDescriptor(const std::shared_ptr<const vantrope::VideoSourceDescriptor> &descriptor);
	void setVideoSourceDescriptor(const std::shared_ptr<VideoSourceDescriptorModel> &model);
	int getScreenSharingIndex() const;
	VantropeEnums::VideoSourceScreenSharingType getVideoSourceType() const;

	void changeConferenceVideoLayout(VantropeEnums::ConferenceLayout layout);
	VantropeEnums::ConferenceLayout getConferenceVideoLayout() const;
	std::shared_ptr<vantrope::Conference> getConference() const;
	void setConference(const std::shared_ptr<vantrope::Conference> &conference);
	void updateConferenceVideoLayout();

	void startRecording();
	void stopRecording();
	void setRecordFile(const std::string &file);
	std::string getRecordFile() const;
	std::shared_ptr<const vantrope::Address> getRemoteAddress() const;
	std::shared_ptr<const vantrope::CallStats> getAudioStats() const;
	std::shared_ptr<const vantrope::CallStats> getVideoStats() const;
	std::shared_ptr<const vantrope::CallStats> getTextStats() const;

	// The end reason's text, or empty; emitted either way.
	void updateCallErrorFromReason(vantrope::Reason reason);
	static QString errorTextOfReason(vantrope::Reason reason);
	// The microphone level shown for a capture volume in dB: 0 at -20 dB and below, 1 at 0 dB and above.
	static float microphoneLevel(float decibels);

	// ZRTP short authentication string.
	void checkAuthenticationToken(const QString &token);
	bool getAuthenticationTokenVerified() const;
	std::string getLocalAuthenticationToken() const;
	QStringList getRemoteAuthenticationTokens() const;
	void skipZrtpAuthentication();
	bool getZrtpCacheMismatchFlag() const;

	// Not part of the library's interface; nothing calls them.
	virtual void onStatusChanged(const std::shared_ptr<vantrope::Call> &call, vantrope::Call::Status status);
	virtual void onDirChanged(const std::shared_ptr<vantrope::Call> &call, vantrope::Call::Dir dir);

signals:
	void microphoneMutedChanged(bool isMuted);
	void speakerMutedChanged(bool isMuted);
	void durationChanged(int);
	void qualityUpdated(float quality);
	void microphoneVolumeChanged(float);
	void pausedChanged(bool paused);
	void remoteVideoEnabledChanged(bool remoteVideoEnabled);
	void cameraEnabledChanged(bool enabled);
	void localVideoEnabledChanged(bool enabled);
	void recordingChanged(const std::shared_ptr<vantrope::Call> &call, bool recording);
	void speakerVolumeGainChanged(float volume);
	void microphoneVolumeGainChanged(float volume);
	// The device's name.
	void inputAudioDeviceChanged(const std::string &id);
	void outputAudioDeviceChanged(const std::string &id);
	void conferenceChanged(const std::shared_ptr<vantrope::Conference> &conference);
	void conferenceVideoLayoutChanged(VantropeEnums::ConferenceLayout layout);
	void videoDescriptorChanged();
	void errorMessageChanged(const QString &error);
	void dtmfReceived(const std::shared_ptr<vantrope::Call> &call, int dtmf);
	void goclearAckSent(const std::shared_ptr<vantrope::Call> &call);
	void encryptionChanged(const std::shared_ptr<vantrope::Call> &call, bool on,
	                       const std::string &authenticationToken);
	void sendMasterKeyChanged(const std::shared_ptr<vantrope::Call> &call, const std::string &sendMasterKey);
	void receiveMasterKeyChanged(const std::shared_ptr<vantrope::Call> &call, const std::string &receiveMasterKey);
	void infoMessageReceived(const std::shared_ptr<vantrope::Call> &call,
	                         const std::shared_ptr<const vantrope::InfoMessage> &message);
	void stateChanged(const std::shared_ptr<vantrope::Call> &call, vantrope::Call::State state,
	                  const std::string &message);
	void statusChanged(vantrope::Call::Status status);
	void dirChanged(vantrope::Call::Dir dir);
	void statsUpdated(const std::shared_ptr<vantrope::Call> &call,
	                  const std::shared_ptr<const vantrope::CallStats> &stats);
	void transferStateChanged(const std::shared_ptr<vantrope::Call> &call, vantrope::Call::State state);
	void ackProcessing(const std::shared_ptr<vantrope::Call> &call, const std::shared_ptr<vantrope::Headers> &ack,
	                   bool isReceived);
	void tmmbrReceived(const std::shared_ptr<vantrope::Call> &call, int streamIndex, int tmmbr);
	void snapshotTaken(const std::shared_ptr<vantrope::Call> &call, const std::string &filePath);
	void nextVideoFrameDecoded(const std::shared_ptr<vantrope::Call> &call);
	void cameraNotWorking(const std::shared_ptr<vantrope::Call> &call, const std::string &cameraName);
	void videoDisplayErrorOccurred(const std::shared_ptr<vantrope::Call> &call, int errorCode);
	void audioDeviceChanged(const std::shared_ptr<vantrope::Call> &call,
	                        const std::shared_ptr<vantrope::AudioDevice> &audioDevice);
	void remoteRecording(const std::shared_ptr<vantrope::Call> &call, bool recording);
	void authenticationTokenVerified(const std::shared_ptr<vantrope::Call> &call, bool verified);
	void headsetAnswerCallRequested();
	void headsetEndCallRequested();
	void headsetHoldCallRequested();
	void headsetMicrophoneMuteToggled(bool mute);
	void headsetRejectCallRequested();
	void headsetResumeCallRequested();

private:
	using CallPtr = std::shared_ptr<vantrope::Call>;
	// Library events (CallModelEvents.cpp).
	void onDtmfReceived(const CallPtr &call, int dtmf) override;
	void onGoclearAckSent(const CallPtr &call) override;
	void onEncryptionChanged(const CallPtr &call, bool on, const std::string &token) override;
	void onAuthenticationTokenVerified(const CallPtr &call, bool verified) override;
	void onSendMasterKeyChanged(const CallPtr &call, const std::string &key) override;
	void onReceiveMasterKeyChanged(const CallPtr &call, const std::string &key) override;
	void onInfoMessageReceived(const CallPtr &call,
	                           const std::shared_ptr<const vantrope::InfoMessage> &message) override;
	void onStateChanged(const CallPtr &call, vantrope::Call::State state, const std::string &message) override;
	void onStatsUpdated(const CallPtr &call, const std::shared_ptr<const vantrope::CallStats> &stats) override;
	void onTransferStateChanged(const CallPtr &call, vantrope::Call::State state) override;
	void onAckProcessing(const CallPtr &call, const std::shared_ptr<vantrope::Headers> &ack, bool isReceived) override;
	void onTmmbrReceived(const CallPtr &call, int streamIndex, int tmmbr) override;
	void onSnapshotTaken(const CallPtr &call, const std::string &filePath) override;
	void onNextVideoFrameDecoded(const CallPtr &call) override;
	void onCameraNotWorking(const CallPtr &call, const std::string &cameraName) override;
	void onVideoDisplayErrorOccurred(const CallPtr &call, int errorCode) override;
	void onAudioDeviceChanged(const CallPtr &call, const std::shared_ptr<vantrope::AudioDevice> &audioDevice) override;
	void onRemoteRecording(const CallPtr &call, bool recording) override;
	void onHeadsetAnswerCallRequested(const CallPtr &call) override;
	void onHeadsetEndCallRequested(const CallPtr &call) override;
	void onHeadsetHoldCallRequested(const CallPtr &call) override;
	void onHeadsetMicrophoneMuteToggled(const CallPtr &call, bool mute) override;
	void onHeadsetRejectCallRequested(const CallPtr &call) override;
	void onHeadsetResumeCallRequested(const CallPtr &call) override;

	// Gives the device to the call; its name.
	std::string useAudioDevice(const std::shared_ptr<vantrope::AudioDevice> &device, bool input);
	// Fresh parameters of the call, for an update.
	std::shared_ptr<vantrope::CallParams> freshParams() const;
	void onDurationTick();
	void onQualityTick();
	void onMicrophoneLevelTick();

	QTimer *mDurationTimer = nullptr;
	QTimer *mMicroVolumeTimer = nullptr;
	std::shared_ptr<vantrope::Conference> mConference;
	std::optional<VantropeEnums::ConferenceLayout> mConferenceVideoLayout;
	// Streams have run once: the automatic recording had its chance.
	bool mMediaRan = false;

	DECLARE_ABSTRACT_OBJECT
};
