#pragma once

#include "base/abstract/AbstractObject.h"
#include "model/listener/Listener.h"
#include "vantrope/Conference.h"

#include <QObject>
#include <memory>
#include <string>

namespace vantrope {
class Address;
class AudioDevice;
class ChatRoom;
class Participant;
class ParticipantDevice;
} // namespace vantrope

// The running conference of a call, in the SIP thread: its events as signals,
// and what the views ask of it (participants, admin rights, screen share, devices).
class ConferenceModel : public Listener<vantrope::Conference, vantrope::ConferenceListener>,
                        public vantrope::ConferenceListener,
                        public AbstractObject {
	Q_OBJECT
public:
	using Conf = std::shared_ptr<vantrope::Conference>;
	using Device = std::shared_ptr<vantrope::ParticipantDevice>;
	using ConstDevice = std::shared_ptr<const vantrope::ParticipantDevice>;

	// Builds the model and registers it with the conference; the registration shares
	// ownership, so the model lives until removeListener has run.
	static std::shared_ptr<ConferenceModel> create(const Conf &conference);
	explicit ConferenceModel(const Conf &conference);
	~ConferenceModel() override;

	void addParticipant(const std::shared_ptr<vantrope::Address> &address);
	// Every participant whose address reads as `address` leaves.
	void removeParticipant(const std::shared_ptr<vantrope::Address> &address);
	void removeParticipant(const std::shared_ptr<vantrope::Participant> &participant);
	void setParticipantAdminStatus(const std::shared_ptr<vantrope::Participant> participant, bool status);
	int getParticipantDeviceCount() const;
	std::shared_ptr<const vantrope::AudioDevice> getInputAudioDevice() const;
	std::shared_ptr<const vantrope::AudioDevice> getOutputAudioDevice() const;
	void setInputAudioDevice(const std::shared_ptr<vantrope::AudioDevice> &device);
	void setOutputAudioDevice(const std::shared_ptr<vantrope::AudioDevice> &device);
	void setMicrophoneMuted(bool muted);
	// The conference records nothing of its own here: these two only check the thread.
	void setRecordFile(const std::string &path);
	void startRecording();
	void stopRecording();
	void terminate();
	// Starts the local share when nobody shares, stops it when the local device shares;
	// a share of another participant is left alone.
	void toggleScreenSharing();
	bool isLocalScreenSharing() const;
	bool isScreenSharingEnabled() const;
	std::shared_ptr<vantrope::ChatRoom> getChatRoom() const;

signals:
	void microphoneMutedChanged(bool isMuted);
	void inputAudioDeviceChanged(const std::string &id);
	void outputAudioDeviceChanged(const std::string &id);
	void isLocalScreenSharingChanged(bool enabled);
	void isScreenSharingEnabledChanged(bool enabled);
	void participantDeviceCountChanged(const Conf &conference, int count);
	void activeSpeakerParticipantDevice(const Conf &conference, const Device &device);
	void participantAdded(const std::shared_ptr<vantrope::Participant> &participant);
	void participantRemoved(const std::shared_ptr<const vantrope::Participant> &participant);
	void participantAdminStatusChanged(const std::shared_ptr<const vantrope::Participant> &participant);
	void participantDeviceAdded(const Device &device);
	void participantDeviceRemoved(const ConstDevice &device);
	void participantDeviceStateChanged(const Conf &conference, const ConstDevice &device,
	                                   vantrope::ParticipantDevice::State state);
	void participantDeviceMediaCapabilityChanged(const ConstDevice &device);
	void participantDeviceMediaAvailabilityChanged(const ConstDevice &device);
	void participantDeviceIsSpeakingChanged(const ConstDevice &device, bool isSpeaking);
	void participantDeviceScreenSharingChanged(const ConstDevice &device, bool enabled);
	void conferenceStateChanged(const Conf &conference, vantrope::Conference::State newState);
	void subjectChanged(const std::string &subject);
	void participantDeviceIsMuted(const Conf &conference, const ConstDevice &device, bool isMuted);

private:
	// Each change of who shares a screen renews the call's parameters: a grid with video
	// turns to the active speaker, so the shared screen is the large picture.
	void onIsScreenSharingEnabledChanged();
	void emitDeviceCount(const Conf &conference);
	// The local user's devices, for the logs.
	std::list<Device> ownDevices(const Conf &conference) const;

	void onParticipantAdded(const Conf &conference, const std::shared_ptr<vantrope::Participant> &participant) override;
	void onParticipantRemoved(const Conf &conference,
	                          const std::shared_ptr<const vantrope::Participant> &participant) override;
	void onParticipantDeviceAdded(const Conf &conference, const Device &device) override;
	void onParticipantDeviceRemoved(const Conf &conference, const ConstDevice &device) override;
	void onParticipantAdminStatusChanged(const Conf &conference,
	                                     const std::shared_ptr<const vantrope::Participant> &participant) override;
	void onParticipantDeviceStateChanged(const Conf &conference, const ConstDevice &device,
	                                     vantrope::ParticipantDevice::State state) override;
	void onParticipantDeviceScreenSharingChanged(const Conf &conference, const ConstDevice &device,
	                                             bool enabled) override;
	void onParticipantDeviceMediaAvailabilityChanged(const Conf &conference, const ConstDevice &device) override;
	void onParticipantDeviceMediaCapabilityChanged(const Conf &conference, const ConstDevice &device) override;
	void onStateChanged(const Conf &conference, vantrope::Conference::State newState) override;
	void onSubjectChanged(const Conf &conference, const std::string &subject) override;
	void onParticipantDeviceIsSpeakingChanged(const Conf &conference, const ConstDevice &device,
	                                          bool isSpeaking) override;
	void onParticipantDeviceIsMuted(const Conf &conference, const ConstDevice &device, bool isMuted) override;
	void onAudioDeviceChanged(const Conf &conference,
	                          const std::shared_ptr<const vantrope::AudioDevice> &device) override;
	void onActiveSpeakerParticipantDevice(const Conf &conference, const ConstDevice &device) override;

	DECLARE_ABSTRACT_OBJECT
};
