/*
 * Drives one conference of the SIP library and turns its listener callbacks into Qt signals.
 * Requests go to mMonitor, the watched conference, and callbacks come back through the listener
 * registered in create. Some setters emit their signal themselves right after the request, while
 * participant and screen sharing changes are signalled from the callbacks.
 * isScreenSharingEnabledChanged is also connected to this object, so emitting it adapts the video
 * layout of the call. Requests and callbacks run in the SIP thread.
 */
#include "model/conference/ConferenceModel.h"

#include "base/LogCategories.h"
#include "base/thread/Thread.h"
#include "base/thread/makeQObject_ptr.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/AudioDevice.h"
#include "vantrope/Call.h"
#include "vantrope/CallParams.h"
#include "vantrope/Core.h"
#include "vantrope/Participant.h"
#include "vantrope/ParticipantDevice.h"

DEFINE_ABSTRACT_OBJECT(ConferenceModel)

namespace {
// The complete address, display name and parameters included, which helps to tell devices apart in
// the log. A missing device or address gives an empty string, so callers need no check of their
// own.
QString fullAddress(const std::shared_ptr<const vantrope::ParticipantDevice> &device) {
	const auto address = device ? device->getAddress() : nullptr;
	return address ? QString::fromStdString(address->asString()) : QString();
}

// The bare URI, without the display name; empty when the participant or its address is missing.
QString participantAddress(const std::shared_ptr<const vantrope::Participant> &participant) {
	const auto address = participant ? participant->getAddress() : nullptr;
	return address ? QString::fromStdString(address->asStringUriOnly()) : QString();
}

// The parameters are made from the call, so the layout and video direction read from them are the
// call's, and a caller changes only what it needs before call->update. Null when there is no core;
// both callers check for that.
std::shared_ptr<vantrope::CallParams> paramsFor(const std::shared_ptr<vantrope::Call> &call) {
	const auto model = CoreModel::getInstance();
	const auto core = model ? model->getCore() : nullptr;
	return core ? core->createCallParams(call) : nullptr;
}

const char *text(bool value) {
	return value ? "true" : "false";
}
} // namespace

// Use this instead of the constructor: the listener needs a shared pointer to the model, which
// does not exist until construction is over. The pointer passed to setSelf points at the listener
// base but shares the model's reference count, so no second owner is created.
std::shared_ptr<ConferenceModel> ConferenceModel::create(const Conf &conference) {
	auto model = makeQObject_ptr<ConferenceModel>(conference);
	model->setSelf(std::shared_ptr<vantrope::ConferenceListener>(model, model.get()));
	return model;
}

ConferenceModel::ConferenceModel(const Conf &conference) : Listener(conference) {
	Thread::checkSipThread(getClassName());
	qCDebug(lcConference).noquote() << "[ConferenceModel] new" << this << ", SDKModel=" << conference.get();
	// The model listens to its own signal, so each place that emits it also triggers the layout
	// change and needs no call of its own.
	connect(this, &ConferenceModel::isScreenSharingEnabledChanged, this,
	        &ConferenceModel::onIsScreenSharingEnabledChanged);
}

ConferenceModel::~ConferenceModel() {
	Thread::checkSipThread("~" + getClassName());
}

//--------------------------------------------------------------------------------------------------
// Requests

void ConferenceModel::addParticipant(const std::shared_ptr<vantrope::Address> &address) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	mMonitor->addParticipant(std::shared_ptr<const vantrope::Address>(address));
}

// Looks the participant up by bare URI, so a different display name does not matter. Each
// participant that matches is removed; an address nobody has changes nothing.
void ConferenceModel::removeParticipant(const std::shared_ptr<vantrope::Address> &address) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	if (!address) return;
	const std::string wanted = address->asStringUriOnly();
	for (const auto &participant : mMonitor->getParticipantList()) {
		const auto own = participant ? participant->getAddress() : nullptr;
		if (own && own->asStringUriOnly() == wanted) mMonitor->removeParticipant(participant);
	}
}

void ConferenceModel::removeParticipant(const std::shared_ptr<vantrope::Participant> &participant) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	mMonitor->removeParticipant(participant);
}

void ConferenceModel::setParticipantAdminStatus(const std::shared_ptr<vantrope::Participant> participant, bool status) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	// The change comes back as onParticipantAdminStatusChanged.
	mMonitor->setParticipantAdminStatus(participant, status);
}

// Counts devices, not people: a participant who joined with two devices counts twice.
int ConferenceModel::getParticipantDeviceCount() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return static_cast<int>(mMonitor->getParticipantDeviceList().size());
}

std::shared_ptr<const vantrope::AudioDevice> ConferenceModel::getInputAudioDevice() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return mMonitor->getInputAudioDevice();
}

std::shared_ptr<const vantrope::AudioDevice> ConferenceModel::getOutputAudioDevice() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return mMonitor->getOutputAudioDevice();
}

// Emits the signal itself, because onAudioDeviceChanged passes nothing on. A null device is handed
// to the library as it is and signalled with an empty name.
void ConferenceModel::setInputAudioDevice(const std::shared_ptr<vantrope::AudioDevice> &device) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	mMonitor->setInputAudioDevice(device);
	emit inputAudioDeviceChanged(device ? device->getDeviceName() : std::string());
}

// Works as setInputAudioDevice does: the signal comes from here, with an empty name for a null
// device.
void ConferenceModel::setOutputAudioDevice(const std::shared_ptr<vantrope::AudioDevice> &device) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	mMonitor->setOutputAudioDevice(device);
	emit outputAudioDeviceChanged(device ? device->getDeviceName() : std::string());
}

// The signal reports the requested value right after the request, without reading the state back
// from the conference.
void ConferenceModel::setMicrophoneMuted(bool muted) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	mMonitor->setMicrophoneMuted(muted);
	emit microphoneMutedChanged(muted);
}

void ConferenceModel::setRecordFile(const std::string &) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
}

void ConferenceModel::startRecording() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
}

void ConferenceModel::stopRecording() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	mMonitor->stopRecording();
}

void ConferenceModel::terminate() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	mMonitor->terminate();
}

// Starts sharing when nobody shares and stops it when this device does. It emits nothing: the
// change is signalled when the library reports it to onParticipantDeviceScreenSharingChanged.
void ConferenceModel::toggleScreenSharing() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	const auto sharing = mMonitor->getScreenSharingParticipantDevice();
	// Someone else is sharing: their share can be neither stopped nor replaced from here, so the
	// request is dropped without a log line.
	if (sharing && !ToolModel::isMeInConference(mMonitor, sharing)) return;
	// Past the check above, a sharing device can only be our own, so its absence means start and
	// its presence means stop.
	const bool start = !sharing;
	const auto call = mMonitor->getCall();
	// A conference held here has no call of its own: it sends the share on each of its calls.
	if (!call) {
		// The library returns 0 on success; any other value is logged as a failure.
		if (mMonitor->enableScreenSharing(start) != 0)
			qCWarning(lcConference).noquote() << log(QString("Cannot toggle screen sharing %1").arg(start ? 1 : 0));
		else
			qCInfo(lcConference).noquote() << log(QString("Toggling screen sharing %1").arg(start ? 1 : 0));
		return;
	}
	auto params = paramsFor(call);
	if (!params) {
		qCCritical(lcConference).noquote() << log("Cannot toggle screen sharing because parameters are invalid");
		return;
	}
	params->enableScreenSharing(start);
	// Starting needs video, a layout that shows the share, and a direction that sends. Stopping
	// clears only the sharing flag and leaves layout, video and direction as the call has them.
	if (start) {
		params->setConferenceVideoLayout(vantrope::Conference::Layout::ActiveSpeaker);
		params->enableVideo(true);
		// Adds sending without losing reception: RecvOnly becomes SendRecv and SendRecv stays. A
		// call that receives no video, SendOnly or Inactive, gets SendOnly, so that sharing does
		// not switch on incoming video.
		const auto direction = params->getVideoDirection();
		params->setVideoDirection(direction == vantrope::MediaDirection::RecvOnly ||
		                                  direction == vantrope::MediaDirection::SendRecv
		                              ? vantrope::MediaDirection::SendRecv
		                              : vantrope::MediaDirection::SendOnly);
	}
	// Checked after the last change, so the test covers the combination that would really be sent.
	// On failure the call keeps its present settings.
	if (!params->isValid()) {
		qCCritical(lcConference).noquote() << log("Cannot toggle screen sharing because parameters are invalid");
		return;
	}
	if (!call) {
		qCCritical(lcConference).noquote()
		    << log("Cannot toggle screen sharing because call associated to this conference is null");
		return;
	}
	// Only this applies the parameters; until here the changes were made on a separate object and
	// the call was untouched.
	call->update(params);
	qCInfo(lcConference).noquote() << log(
	    QString("Toggling screen sharing %1, direction=%2").arg(start ? 1 : 0).arg(int(params->getVideoDirection())));
}

// True only when the sharing device is our own; isScreenSharingEnabled is true for a share by
// anyone.
bool ConferenceModel::isLocalScreenSharing() const {
	const auto device = mMonitor->getScreenSharingParticipantDevice();
	return device && ToolModel::isMeInConference(mMonitor, device);
}

bool ConferenceModel::isScreenSharingEnabled() const {
	return mMonitor && mMonitor->getScreenSharingParticipant() != nullptr;
}

std::shared_ptr<vantrope::ChatRoom> ConferenceModel::getChatRoom() const {
	return mMonitor->getChatRoom();
}

// Runs when sharing starts and also when it stops, since the slot does not take the signal's
// value. Grid with video becomes ActiveSpeaker; other layouts stay, but the call is updated in
// either case. The layout is not set back to Grid when sharing ends. Without a call, as for a
// conference held here, there is nothing to update.
void ConferenceModel::onIsScreenSharingEnabledChanged() {
	const auto call = mMonitor->getCall();
	if (!call) return;
	auto params = paramsFor(call);
	if (!params) return;
	qCInfo(lcConference).noquote() << log(QString("Old Layout=%1").arg(int(params->getConferenceVideoLayout())));
	if (params->getConferenceVideoLayout() == vantrope::Conference::Layout::Grid && params->videoEnabled())
		params->setConferenceVideoLayout(vantrope::Conference::Layout::ActiveSpeaker);
	call->update(params);
}

//--------------------------------------------------------------------------------------------------
// Library events

void ConferenceModel::emitDeviceCount(const Conf &conference) {
	// The count is read from mMonitor at the time of the call, so it has to follow the change it
	// reports. The conference argument is only passed on to the receivers.
	emit participantDeviceCountChanged(conference, getParticipantDeviceCount());
}

// The devices with which the local participant is in the conference, this one or others on the
// same account. Empty when there is no conference or no local participant.
std::list<ConferenceModel::Device> ConferenceModel::ownDevices(const Conf &conference) const {
	const auto me = conference ? conference->getMe() : nullptr;
	return me ? me->getDevices() : std::list<Device>();
}

// The participant is signalled before the new device count, so a receiver can extend its list
// before the total arrives. Removal keeps the same order.
void ConferenceModel::onParticipantAdded(const Conf &conference,
                                         const std::shared_ptr<vantrope::Participant> &participant) {
	qCInfo(lcConference).noquote() << "onParticipant Added" << participantAddress(participant);
	emit participantAdded(participant);
	emitDeviceCount(conference);
}

void ConferenceModel::onParticipantRemoved(const Conf &conference,
                                           const std::shared_ptr<const vantrope::Participant> &participant) {
	qCInfo(lcConference).noquote() << "onParticipant Removed" << participantAddress(participant);
	emit participantRemoved(participant);
	emitDeviceCount(conference);
}

void ConferenceModel::onParticipantDeviceAdded(const Conf &conference, const Device &device) {
	qCInfo(lcConference) << "onParticipantDeviceAdded";
	const auto own = ownDevices(conference);
	qCInfo(lcConference) << "Me devices : " << own.size();
	// The addresses are listed only when the local participant has several devices; with one, the
	// count above says enough. The own devices serve the log alone and do not affect the signals.
	if (own.size() > 1)
		for (const auto &mine : own)
			qCDebug(lcConference).noquote() << "\t--> " << fullAddress(mine);
	emit participantDeviceAdded(device);
	emitDeviceCount(conference);
}

void ConferenceModel::onParticipantDeviceRemoved(const Conf &conference, const ConstDevice &device) {
	qCDebug(lcConference).noquote() << "onParticipantDeviceRemoved: " << fullAddress(device) << " isInConf?["
	                                << text(device && device->isInConference()) << "]";
	qCDebug(lcConference) << "Me devices : " << ownDevices(conference).size();
	// A device that leaves while sharing takes its share with it. The end of sharing is signalled
	// before the removal, and through the connection made in the constructor it also runs the
	// layout update.
	if (device && device->screenSharingEnabled()) emit isScreenSharingEnabledChanged(false);
	emit participantDeviceRemoved(device);
	emitDeviceCount(conference);
}

void ConferenceModel::onParticipantAdminStatusChanged(const Conf &,
                                                      const std::shared_ptr<const vantrope::Participant> &participant) {
	qCInfo(lcConference) << "onParticipantAdminStatusChanged";
	emit participantAdminStatusChanged(participant);
}

void ConferenceModel::onParticipantDeviceStateChanged(const Conf &conference, const ConstDevice &device,
                                                      vantrope::ParticipantDevice::State state) {
	qCDebug(lcConference).noquote() << "onParticipantDeviceStateChanged: " << fullAddress(device) << " isInConf?["
	                                << text(device && device->isInConference()) << "] " << int(state);
	emit participantDeviceStateChanged(conference, device, state);
}

// Goes from the particular to the general: first the device, then our own share if the device is
// ours, then the conference as a whole. A share started by this device thus gives three signals,
// one started by another participant gives two. The last also triggers
// onIsScreenSharingEnabledChanged.
void ConferenceModel::onParticipantDeviceScreenSharingChanged(const Conf &, const ConstDevice &device, bool enabled) {
	qCInfo(lcConference).noquote() << log(
	    QString("onParticipantDeviceScreenSharingChanged: %1. Enabled:%2").arg(fullAddress(device), text(enabled)));
	emit participantDeviceScreenSharingChanged(device, enabled);
	if (ToolModel::isMeInConference(mMonitor, device)) emit isLocalScreenSharingChanged(enabled);
	emit isScreenSharingEnabledChanged(enabled);
}

void ConferenceModel::onParticipantDeviceMediaAvailabilityChanged(const Conf &, const ConstDevice &device) {
	qCInfo(lcConference).noquote() << "onParticipantDeviceMediaAvailabilityChanged: video stream available ="
	                               << text(device && device->getStreamAvailability(vantrope::StreamType::Video))
	                               << ". Device: " << fullAddress(device);
	emit participantDeviceMediaAvailabilityChanged(device);
}

void ConferenceModel::onParticipantDeviceMediaCapabilityChanged(const Conf &, const ConstDevice &device) {
	// The capability is logged as its enum number, with -1 standing for a missing device.
	qCInfo(lcConference).noquote() << "onParticipantDeviceMediaCapabilityChanged: "
	                               << (device ? int(device->getStreamCapability(vantrope::StreamType::Video)) : -1)
	                               << ". Device: " << fullAddress(device);
	emit participantDeviceMediaCapabilityChanged(device);
}

void ConferenceModel::onStateChanged(const Conf &conference, vantrope::Conference::State newState) {
	qCInfo(lcConference).noquote() << log(QString("onStateChanged:%1").arg(int(newState)));
	// On creation the receivers get the starting values: the device count and, if someone is
	// already sharing, the share, which may have begun before this model could see a change event.
	// Both go out before conferenceStateChanged, so whoever reacts to Created already has them. No
	// signal is sent when nobody shares.
	if (newState == vantrope::Conference::State::Created) {
		emit participantDeviceCountChanged(conference, static_cast<int>(mMonitor->getParticipantDeviceList().size()));
		if (mMonitor->getScreenSharingParticipant()) emit isScreenSharingEnabledChanged(true);
	}
	emit conferenceStateChanged(conference, newState);
}

void ConferenceModel::onSubjectChanged(const Conf &, const std::string &subject) {
	qCInfo(lcConference) << "onSubjectChanged";
	emit subjectChanged(subject);
}

void ConferenceModel::onParticipantDeviceIsSpeakingChanged(const Conf &, const ConstDevice &device, bool isSpeaking) {
	emit participantDeviceIsSpeakingChanged(device, isSpeaking);
}

void ConferenceModel::onParticipantDeviceIsMuted(const Conf &conference, const ConstDevice &device, bool isMuted) {
	emit participantDeviceIsMuted(conference, device, isMuted);
}

void ConferenceModel::onAudioDeviceChanged(const Conf &, const std::shared_ptr<const vantrope::AudioDevice> &) {
	qCDebug(lcConference) << "onAudioDeviceChanged is not yet implemented.";
}

void ConferenceModel::onActiveSpeakerParticipantDevice(const Conf &conference, const ConstDevice &device) {
	qCDebug(lcConference).noquote() << "onActiveSpeakerParticipantDevice: "
	                                << (device ? fullAddress(device) : QStringLiteral("NULL"));
	// The signal carries the device the conference names as active speaker now, not the callback's
	// argument, which is used only for the log. The conference must not be null here, although the
	// device may be.
	emit activeSpeakerParticipantDevice(conference, conference->getActiveSpeakerParticipantDevice());
}
