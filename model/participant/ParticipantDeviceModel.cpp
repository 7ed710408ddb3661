/*
 * Presents a conference device to the rest of the application in Qt terms. Getters read the
 * monitored device afresh on each call and cache nothing, and each first checks that it runs on
 * the SIP thread. In the other direction, the device's listener callbacks are turned into signals.
 * The stream signals name only the stream, so a receiver calls a getter such as isVideoEnabled for
 * the resulting state.
 */
#include "model/participant/ParticipantDeviceModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "vantrope/Address.h"

DEFINE_ABSTRACT_OBJECT(ParticipantDeviceModel)

namespace {
// Gives an empty string when either the device or its address is missing, so the log lines below
// can use it without testing.
QString uriOnly(const std::shared_ptr<const vantrope::ParticipantDevice> &device) {
	const auto address = device ? device->getAddress() : nullptr;
	return address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
}
} // namespace

ParticipantDeviceModel::ParticipantDeviceModel(const std::shared_ptr<vantrope::ParticipantDevice> &device) :
    Listener(device) {
	Thread::checkSipThread(getClassName());
}

QString ParticipantDeviceModel::getAddress() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return uriOnly(mMonitor);
}

// An absent address gives an empty name; the device itself must be present.
QString ParticipantDeviceModel::getDisplayName() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	const auto address = mMonitor->getAddress();
	return address ? StringConversion::cppStringToQString(address->getDisplayName()) : QString();
}

QString ParticipantDeviceModel::getName() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return StringConversion::cppStringToQString(mMonitor->getName());
}

bool ParticipantDeviceModel::getIsMuted() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return mMonitor->getIsMuted();
}

bool ParticipantDeviceModel::getIsSpeaking() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return mMonitor->getIsSpeaking();
}

// A device that has left counts as paused whatever its state; one in the conference does only in
// the OnHold state.
bool ParticipantDeviceModel::getPaused() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return !mMonitor->isInConference() || mMonitor->getState() == vantrope::ParticipantDevice::State::OnHold;
}

int ParticipantDeviceModel::getSecurityLevel() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return int(mMonitor->getSecurityLevel());
}

VantropeEnums::ParticipantDeviceState ParticipantDeviceModel::getState() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return VantropeEnums::participantDeviceStateFromSip(mMonitor->getState());
}

qint64 ParticipantDeviceModel::getTimeOfJoining() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return static_cast<qint64>(mMonitor->getTimeOfJoining());
}

// All three conditions must hold. A device in the conference with video available but a RecvOnly
// capability gives false, since it sends no picture.
bool ParticipantDeviceModel::isVideoEnabled() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	if (!mMonitor->isInConference()) return false;
	if (!mMonitor->getStreamAvailability(vantrope::StreamType::Video)) return false;
	const auto capability = mMonitor->getStreamCapability(vantrope::StreamType::Video);
	return capability == vantrope::MediaDirection::SendRecv || capability == vantrope::MediaDirection::SendOnly;
}

void ParticipantDeviceModel::onIsSpeakingChanged(const Device &, bool isSpeaking) {
	emit isSpeakingChanged(isSpeaking);
}

void ParticipantDeviceModel::onIsMuted(const Device &, bool isMuted) {
	emit isMutedChanged(isMuted);
}

// The library's state is logged as its raw number but leaves here converted, so receivers depend
// only on the application's enumeration.
void ParticipantDeviceModel::onStateChanged(const Device &device, vantrope::ParticipantDevice::State state) {
	qCDebug(lcConference).noquote() << log(Q_FUNC_INFO) << uriOnly(device) << int(state);
	emit stateChanged(VantropeEnums::participantDeviceStateFromSip(state));
}

// The direction is only logged. Video visibility also depends on presence and availability, so it
// cannot be derived from this value alone.
void ParticipantDeviceModel::onStreamCapabilityChanged(const Device &device, vantrope::MediaDirection direction,
                                                       vantrope::StreamType streamType) {
	qCDebug(lcConference).noquote() << log(Q_FUNC_INFO) << uriOnly(device) << int(direction) << int(streamType);
	emit streamCapabilityChanged(streamType);
}

void ParticipantDeviceModel::onStreamAvailabilityChanged(const Device &device, bool available,
                                                         vantrope::StreamType streamType) {
	qCDebug(lcConference).noquote() << log(Q_FUNC_INFO) << uriOnly(device) << (available ? "true" : "false")
	                                << int(streamType);
	emit streamAvailabilityChanged(streamType);
}
