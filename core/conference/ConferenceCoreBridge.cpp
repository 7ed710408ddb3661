/*
 * Turns the conference model's news into changes of the core. Each handler reads the library in
 * the SIP thread, then posts a lambda carrying the results, which the core runs in its own thread.
 * Several posts from one handler arrive in the order written, and listeners of the core rely on
 * that order.
 */
#include "core/conference/ConferenceCoreBridge.h"

#include "base/StringConversion.h"
#include "core/conference/ConferenceCore.h"
#include "core/participant/ParticipantDeviceCore.h"
#include "model/conference/ConferenceModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/ParticipantDevice.h"

// Its lines are the conference's: they keep the core's name.
QString ConferenceCoreBridge::getClassName() const {
	return QStringLiteral("ConferenceCore");
}

ConferenceCoreBridge::ConferenceCoreBridge(Road road, std::shared_ptr<ConferenceModel> model) :
    Bridge(std::move(road)), mModel(std::move(model)) {}

ConferenceCoreBridge::~ConferenceCoreBridge() = default;

ConferenceCoreBridge::Device ConferenceCoreBridge::fallbackActiveSpeaker(const Conf &conference) {
	const auto devices = conference->getParticipantDeviceList();
	// With one device or none there is nobody else to show. For the devices me, A, B the answer is
	// A; if two devices are both the local user's, it is null.
	if (devices.size() < 2) return nullptr;
	for (const auto &device : devices)
		if (!ToolModel::isMe(device->getAddress())) return device;
	return nullptr;
}

// Each handler runs inside the library's callback; what changes the core is handed over in order.

void ConferenceCoreBridge::postActiveSpeaker(const Conf &conference, bool withUri) {
	// With neither a named speaker nor a fallback nothing is posted, so the core keeps the speaker
	// it had.
	if (const auto speaker = conference->getActiveSpeakerParticipantDevice()) {
		// Built before posting, because the library's device may be read only in this thread; the
		// finished object is what crosses over.
		auto device = ParticipantDeviceCore::create(speaker);
		// Stays empty when the conference has no address yet, and is then handed over empty.
		QString uri;
		if (const auto address = conference->getConferenceAddress())
			uri = StringConversion::cppStringToQString(address->asStringUriOnly());
		toCore([device, uri, withUri](ConferenceCore &core) {
			core.setActiveSpeakerDevice(device);
			if (withUri) core.setConferenceUri(uri);
		});
	} else if (const auto fallback = fallbackActiveSpeaker(conference)) {
		auto device = ParticipantDeviceCore::create(fallback);
		toCore([device](ConferenceCore &core) { core.setActiveSpeakerDevice(device); });
	}
}

void ConferenceCoreBridge::onActiveSpeaker(const Device &device) {
	auto speaker = ParticipantDeviceCore::create(device);
	toCore([speaker](ConferenceCore &core) { core.setActiveSpeakerDevice(speaker); });
}

void ConferenceCoreBridge::onStateChanged(const Conf &conference, vantrope::Conference::State state) {
	// Read now and captured as a number: the posted lambda runs in the GUI thread, where the model
	// must not be used.
	const int count = mModel->getParticipantDeviceCount();
	toCore([count](ConferenceCore &core) { core.setParticipantDeviceCount(count); });
	if (state == vantrope::Conference::State::Created) postActiveSpeaker(conference, true);
	// Posted last, so that whoever hears of the new state finds the count, and for Created also
	// the speaker, already in place.
	toCore([state](ConferenceCore &core) { emit core.conferenceStateChanged(state); });
}

void ConferenceCoreBridge::onDeviceCountChanged(const Conf &conference, int count) {
	// A change of count can change the fallback: going from one device to two, a remote device can
	// be chosen for the first time. It goes first, so that listeners of the count find the speaker
	// set.
	postActiveSpeaker(conference, false);
	toCore([count](ConferenceCore &core) { core.setParticipantDeviceCount(count); });
}

void ConferenceCoreBridge::onLocalScreenSharingChanged() {
	const bool state = mModel->isLocalScreenSharing();
	toCore([state](ConferenceCore &core) { core.setIsLocalScreenSharing(state); });
}

void ConferenceCoreBridge::onScreenSharingEnabledChanged() {
	const bool state = mModel->isScreenSharingEnabled();
	toCore([state](ConferenceCore &core) { core.setIsScreenSharingEnabled(state); });
}

void ConferenceCoreBridge::onParticipantAdminStatusChanged() {
	toCore([](ConferenceCore &core) { emit core.participantAdminStatusChanged(); });
}

void ConferenceCoreBridge::onParticipantAdded() {
	toCore([](ConferenceCore &core) { emit core.participantAdded(); });
}

void ConferenceCoreBridge::onParticipantRemoved() {
	toCore([](ConferenceCore &core) { emit core.participantRemoved(); });
}

void ConferenceCoreBridge::onDeviceAdded(const Device &device) {
	auto made = ParticipantDeviceCore::create(device);
	toCore([device, made](ConferenceCore &core) { emit core.participantDeviceAdded(device, made); });
}

void ConferenceCoreBridge::onDeviceRemoved(const ConstDevice &device) {
	// The captured shared pointer keeps the removed device alive until the core has told its
	// listeners.
	toCore([device](ConferenceCore &core) { emit core.participantDeviceRemoved(device); });
}

void ConferenceCoreBridge::toggleScreenSharing() {
	mModel->toggleScreenSharing();
}
