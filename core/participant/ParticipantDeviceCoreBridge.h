#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "base/thread/Bridge.h"

#include <memory>

class ParticipantDeviceCore;
class ParticipantDeviceModel;

// The device's SIP-thread half: it handles the device model's signals, reads the model there and
// hands the device plain values, in the order the news came.
class ParticipantDeviceCoreBridge : public Bridge<ParticipantDeviceCore, ParticipantDeviceModel>,
                                    public AbstractObject {
public:
	ParticipantDeviceCoreBridge(Road road, std::shared_ptr<ParticipantDeviceModel> model);
	~ParticipantDeviceCoreBridge() override;

	void onIsSpeakingChanged(bool speaking);
	void onIsMutedChanged(bool muted);
	void onStateChanged(VantropeEnums::ParticipantDeviceState state);
	// Any stream's change, audio included, recomputes the video flag.
	void onStreamChanged();

private:
	std::shared_ptr<ParticipantDeviceModel> mModel;

	DECLARE_ABSTRACT_OBJECT
};
