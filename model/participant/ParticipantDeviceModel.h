#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "model/listener/Listener.h"
#include "vantrope/ParticipantDevice.h"

#include <QObject>
#include <QString>
#include <memory>

// One device of a conference participant, in the SIP thread: its events as
// signals, and whether its video is shown and whether it counts as paused.
// Registered by its owner through setSelf.
class ParticipantDeviceModel : public Listener<vantrope::ParticipantDevice, vantrope::ParticipantDeviceListener>,
                               public vantrope::ParticipantDeviceListener,
                               public AbstractObject {
	Q_OBJECT
public:
	explicit ParticipantDeviceModel(const std::shared_ptr<vantrope::ParticipantDevice> &device);

	QString getAddress() const;
	QString getDisplayName() const;
	QString getName() const;
	bool getIsMuted() const;
	bool getIsSpeaking() const;
	// Out of the conference, or in it and on hold.
	bool getPaused() const;
	int getSecurityLevel() const;
	VantropeEnums::ParticipantDeviceState getState() const;
	qint64 getTimeOfJoining() const;
	// In the conference, video available, and sent by the device.
	bool isVideoEnabled() const;

signals:
	void isSpeakingChanged(bool speaking);
	void isMutedChanged(bool muted);
	void stateChanged(VantropeEnums::ParticipantDeviceState state);
	// Which stream changed; its new value is read again.
	void streamCapabilityChanged(vantrope::StreamType streamType);
	void streamAvailabilityChanged(vantrope::StreamType streamType);

private:
	void onIsSpeakingChanged(const Device &device, bool isSpeaking) override;
	void onIsMuted(const Device &device, bool isMuted) override;
	void onStateChanged(const Device &device, vantrope::ParticipantDevice::State state) override;
	void onStreamCapabilityChanged(const Device &device, vantrope::MediaDirection direction,
	                               vantrope::StreamType streamType) override;
	void onStreamAvailabilityChanged(const Device &device, bool available, vantrope::StreamType streamType) override;

	DECLARE_ABSTRACT_OBJECT
};
