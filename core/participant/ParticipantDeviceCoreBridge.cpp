/*
 * Carries a device model's events from the SIP thread to the GUI object: a handler gathers plain
 * values, then posts a lambda through toCore that calls the device's setters. The model is read
 * before the post, so the lambda never touches it in the GUI thread.
 */
#include "core/participant/ParticipantDeviceCoreBridge.h"

#include "core/participant/ParticipantDeviceCore.h"
#include "model/participant/ParticipantDeviceModel.h"

// Its lines are the device's: they keep the core's name.
QString ParticipantDeviceCoreBridge::getClassName() const {
	return QStringLiteral("ParticipantDeviceCore");
}

ParticipantDeviceCoreBridge::ParticipantDeviceCoreBridge(Road road, std::shared_ptr<ParticipantDeviceModel> model) :
    Bridge(std::move(road)), mModel(std::move(model)) {}

ParticipantDeviceCoreBridge::~ParticipantDeviceCoreBridge() = default;

void ParticipantDeviceCoreBridge::onIsSpeakingChanged(bool speaking) {
	toCore([speaking](ParticipantDeviceCore &device) { device.setIsSpeaking(speaking); });
}

void ParticipantDeviceCoreBridge::onIsMutedChanged(bool muted) {
	toCore([muted](ParticipantDeviceCore &device) { device.setIsMuted(muted); });
}

void ParticipantDeviceCoreBridge::onStateChanged(VantropeEnums::ParticipantDeviceState state) {
	const bool video = mModel->isVideoEnabled();
	toCore([state, video](ParticipantDeviceCore &device) {
		// State goes before video, in one job: whoever hears the video change already reads the
		// state that came with it.
		device.onStateChanged(state);
		device.setIsVideoEnabled(video);
	});
}

void ParticipantDeviceCoreBridge::onStreamChanged() {
	const bool video = mModel->isVideoEnabled();
	toCore([video](ParticipantDeviceCore &device) { device.setIsVideoEnabled(video); });
}
