#include "core/conference/ConferenceCore.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/participant/ParticipantCore.h"
#include "core/participant/ParticipantDeviceCore.h"
#include "core/participant/ParticipantDeviceGui.h"
#include "core/participant/ParticipantGui.h"
#include "model/conference/ConferenceModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Participant.h"
#include "vantrope/ParticipantDevice.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ConferenceCore)

QSharedPointer<ConferenceCore> ConferenceCore::create(const std::shared_ptr<vantrope::Conference> &conference) {
	QSharedPointer<ConferenceCore> core(new ConferenceCore(conference), &ThreadSanitizer::deleteLater);
	core->setSelf(core);
	GuiThread::moveToGuiThread(core.get());
	return core;
}

ConferenceCore::ConferenceCore(const std::shared_ptr<vantrope::Conference> &conference) :
    mStartDate(QDateTime::currentDateTime()) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	Thread::checkSipThread(getClassName());
	mConferenceModel = ConferenceModel::create(conference);
	mIdentity = conference.get();
	mSubject = StringConversion::cppStringToQString(conference->getSubject());
	mParticipantDeviceCount = static_cast<int>(conference->getParticipantDeviceList().size());
	if (const auto speaker = conference->getActiveSpeakerParticipantDevice())
		mActiveSpeakerDevice = ParticipantDeviceCore::create(speaker);
	else if (const auto fallback = fallbackActiveSpeaker(conference))
		mActiveSpeakerDevice = ParticipantDeviceCore::create(fallback);
	mIsLocalScreenSharing = mConferenceModel->isLocalScreenSharing();
	mIsScreenSharingEnabled = mConferenceModel->isScreenSharingEnabled();
	mIsRecording = conference->isRecording();
	if (const auto params = conference->getCurrentParams()) mIsChatEnabled = params->chatEnabled();
	const auto me = conference->getMe();
	if (const auto address = conference->getConferenceAddress())
		mUri = StringConversion::cppStringToQString(address->asStringUriOnly());
	if (me) mMe = ParticipantCore::create(me);
}

ConferenceCore::~ConferenceCore() {
	Thread::checkMainThread("~" + getClassName());
	// The model stops listening in its own thread, then goes.
	if (mConferenceModel) emit mConferenceModel->removeListener();
}

std::shared_ptr<vantrope::ParticipantDevice>
ConferenceCore::fallbackActiveSpeaker(const std::shared_ptr<vantrope::Conference> &conference) {
	const auto devices = conference->getParticipantDeviceList();
	if (devices.size() < 2) return nullptr;
	for (const auto &device : devices)
		if (!ToolModel::isMe(device->getAddress())) return device;
	return nullptr;
}

//--------------------------------------------------------------------------------------------------
// Wiring: model signals are handled in the SIP thread, inside the library's callback; what changes
// the core is posted to the GUI thread, in order.

void ConferenceCore::postActiveSpeaker(const std::shared_ptr<vantrope::Conference> &conference, bool withUri) {
	if (const auto speaker = conference->getActiveSpeakerParticipantDevice()) {
		auto device = ParticipantDeviceCore::create(speaker);
		QString uri;
		if (const auto address = conference->getConferenceAddress())
			uri = StringConversion::cppStringToQString(address->asStringUriOnly());
		mConferenceModelConnection->postToCore([this, device, uri, withUri]() {
			setActiveSpeakerDevice(device);
			if (!withUri) return;
			mUri = uri;
			emit conferenceUriChanged();
		});
	} else if (const auto fallback = fallbackActiveSpeaker(conference)) {
		auto device = ParticipantDeviceCore::create(fallback);
		mConferenceModelConnection->postToCore([this, device]() { setActiveSpeakerDevice(device); });
	}
}

void ConferenceCore::setSelf(QSharedPointer<ConferenceCore> me) {
	mConferenceModelConnection = ModelConnection::create(me, mConferenceModel);
	auto connection = mConferenceModelConnection;
	connection->connectModelSignal(&ConferenceModel::activeSpeakerParticipantDevice,
	                               [this](const ConferenceModel::Conf &, const ConferenceModel::Device &device) {
		                               auto core = ParticipantDeviceCore::create(device);
		                               mConferenceModelConnection->postToCore(
		                                   [this, core]() { setActiveSpeakerDevice(core); });
	                               });
	connection->connectModelSignal(
	    &ConferenceModel::conferenceStateChanged,
	    [this](const ConferenceModel::Conf &conference, vantrope::Conference::State newState) {
		    const int count = mConferenceModel->getParticipantDeviceCount();
		    mConferenceModelConnection->postToCore([this, count]() { setParticipantDeviceCount(count); });
		    if (newState == vantrope::Conference::State::Created) postActiveSpeaker(conference, true);
		    mConferenceModelConnection->postToCore([this, newState]() { emit conferenceStateChanged(newState); });
	    });
	connection->connectModelSignal(
	    &ConferenceModel::participantDeviceCountChanged, [this](const ConferenceModel::Conf &conference, int count) {
		    postActiveSpeaker(conference, false);
		    mConferenceModelConnection->postToCore([this, count]() { setParticipantDeviceCount(count); });
	    });
	connection->connectModelSignal(&ConferenceModel::isLocalScreenSharingChanged, [this](bool) {
		const bool state = mConferenceModel->isLocalScreenSharing();
		mConferenceModelConnection->postToCore([this, state]() { setIsLocalScreenSharing(state); });
	});
	connection->connectModelSignal(&ConferenceModel::isScreenSharingEnabledChanged, [this](bool) {
		const bool state = mConferenceModel->isScreenSharingEnabled();
		mConferenceModelConnection->postToCore([this, state]() { setIsScreenSharingEnabled(state); });
	});
	connection->connectCoreSignal(&ConferenceCore::lToggleScreenSharing, [this]() {
		mConferenceModelConnection->postToModel([this]() { mConferenceModel->toggleScreenSharing(); });
	});
	// The participant concerned is not passed on: listeners read the participants again.
	using Participant = std::shared_ptr<const vantrope::Participant>;
	connection->connectModelSignal(&ConferenceModel::participantAdminStatusChanged, [this](const Participant &) {
		mConferenceModelConnection->postToCore([this]() { emit participantAdminStatusChanged(); });
	});
	connection->connectModelSignal(&ConferenceModel::participantAdded,
	                               [this](const std::shared_ptr<vantrope::Participant> &) {
		                               mConferenceModelConnection->postToCore([this]() { emit participantAdded(); });
	                               });
	connection->connectModelSignal(&ConferenceModel::participantRemoved, [this](const Participant &) {
		mConferenceModelConnection->postToCore([this]() { emit participantRemoved(); });
	});
	connection->connectModelSignal(&ConferenceModel::participantDeviceAdded,
	                               [this](const ConferenceModel::Device &device) {
		                               auto core = ParticipantDeviceCore::create(device);
		                               mConferenceModelConnection->postToCore(
		                                   [this, device, core]() { emit participantDeviceAdded(device, core); });
	                               });
	connection->connectModelSignal(
	    &ConferenceModel::participantDeviceRemoved, [this](const ConferenceModel::ConstDevice &device) {
		    mConferenceModelConnection->postToCore([this, device]() { emit participantDeviceRemoved(device); });
	    });
}

//--------------------------------------------------------------------------------------------------
// GUI thread

ParticipantDeviceGui *ConferenceCore::getActiveSpeakerDeviceGui() const {
	return mActiveSpeakerHandle.current(mActiveSpeakerDevice);
}

ParticipantGui *ConferenceCore::getMeGui() const {
	return mMeHandle.current(mMe);
}

qlonglong ConferenceCore::getElapsedSeconds() const {
	return mStartDate.secsTo(QDateTime::currentDateTime());
}

void ConferenceCore::setActiveSpeakerDevice(const QSharedPointer<ParticipantDeviceCore> &device) {
	bool changed = mActiveSpeakerDevice.isNull() != device.isNull();
	if (mActiveSpeakerDevice && device)
		changed = mActiveSpeakerDevice->getUniqueAddress() != device->getUniqueAddress();
	if (!changed) return;
	mActiveSpeakerDevice = device;
	qCDebug(lcConference).noquote() << log(
	    QString("Changing active speaker device to %1").arg(device ? device->getAddress() : QStringLiteral("None")));
	emit activeSpeakerDeviceChanged();
}

template <class T> void ConferenceCore::store(T &field, const T &value, void (ConferenceCore::*changed)()) {
	if (value == field) return;
	field = value;
	emit(this->*changed)();
}

void ConferenceCore::setParticipantDeviceCount(int count) {
	store(mParticipantDeviceCount, count, &ConferenceCore::participantDeviceCountChanged);
}

void ConferenceCore::setIsLocalScreenSharing(bool state) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	store(mIsLocalScreenSharing, state, &ConferenceCore::isLocalScreenSharingChanged);
}

void ConferenceCore::setIsScreenSharingEnabled(bool state) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	store(mIsScreenSharingEnabled, state, &ConferenceCore::isScreenSharingEnabledChanged);
}

void ConferenceCore::setIsReady(bool state) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	store(mIsReady, state, &ConferenceCore::isReadyChanged);
}

void ConferenceCore::setIsRecording(bool state) {
	store(mIsRecording, state, &ConferenceCore::isRecordingChanged);
}

void ConferenceCore::setSubject(const QString &subject) {
	store(mSubject, subject, &ConferenceCore::subjectChanged);
}
