/*
 * Mirrors a running conference for QML. The constructor fills it from the library in the SIP
 * thread, setSelf() wires it to the model and create() moves it to the GUI thread, in that order.
 * Afterwards model signals go to the bridge in the SIP thread, which posts values back to the
 * setters here, and the setters notify QML. A request from QML takes the opposite way, from a
 * signal of this object through toBridge() to the model.
 */
#include "core/conference/ConferenceCore.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/conference/ConferenceCoreBridge.h"
#include "core/participant/ParticipantCore.h"
#include "core/participant/ParticipantDeviceCore.h"
#include "core/participant/ParticipantDeviceGui.h"
#include "core/participant/ParticipantGui.h"
#include "model/conference/ConferenceModel.h"
#include "vantrope/Address.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Participant.h"
#include "vantrope/ParticipantDevice.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ConferenceCore)

QSharedPointer<ConferenceCore> ConferenceCore::create(const std::shared_ptr<vantrope::Conference> &conference) {
	// The last share may be dropped in either thread, while the destructor checks for the main
	// one; hence a deleter of its own in place of a plain delete.
	QSharedPointer<ConferenceCore> core(new ConferenceCore(conference), &ThreadSanitizer::deleteLater);
	core->setSelf(core);
	// A QObject can be pushed to another thread only from the one it lives in, so the move is made
	// here, once the wiring is done.
	GuiThread::moveToGuiThread(core.get());
	return core;
}

ConferenceCore::ConferenceCore(const std::shared_ptr<vantrope::Conference> &conference) :
    mStartDate(QDateTime::currentDateTime()) {
	// Shared pointers own this object; the JavaScript engine must not collect it when QML lets go
	// of it.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	Thread::checkSipThread(getClassName());
	mConferenceModel = ConferenceModel::create(conference);
	mIdentity = conference.get();
	mSubject = StringConversion::cppStringToQString(conference->getSubject());
	mParticipantDeviceCount = static_cast<int>(conference->getParticipantDeviceList().size());
	// The library may name no active speaker yet, and the fallback device then stands in. With
	// neither, the field stays null and QML gets its first speaker from a later event.
	if (const auto speaker = conference->getActiveSpeakerParticipantDevice())
		mActiveSpeakerDevice = ParticipantDeviceCore::create(speaker);
	else if (const auto fallback = ConferenceCoreBridge::fallbackActiveSpeaker(conference))
		mActiveSpeakerDevice = ParticipantDeviceCore::create(fallback);
	// The starting values are read directly, because the signals wired in setSelf() tell only what
	// changes afterwards.
	mIsLocalScreenSharing = mConferenceModel->isLocalScreenSharing();
	mIsScreenSharingEnabled = mConferenceModel->isScreenSharingEnabled();
	mIsRecording = conference->isRecording();
	// Read once, as the property is constant; without current params it stays false.
	if (const auto params = conference->getCurrentParams()) mIsChatEnabled = params->chatEnabled();
	const auto me = conference->getMe();
	if (const auto address = conference->getConferenceAddress())
		mUri = StringConversion::cppStringToQString(address->asStringUriOnly());
	if (me) mMe = ParticipantCore::create(me);
}

ConferenceCore::~ConferenceCore() {
	Thread::checkMainThread("~" + getClassName());
	// Cut before the members go, since the handlers wired in setSelf() refer to this core.
	if (mConferenceModelConnection) mConferenceModelConnection->invalidate();
	// The model stops listening in its own thread, then goes.
	if (mConferenceModel) emit mConferenceModel->removeListener();
}

// Separate from the constructor because the connection is made from a shared pointer to this core,
// and none exists until construction is over.
void ConferenceCore::setSelf(QSharedPointer<ConferenceCore> me) {
	mConferenceModelConnection = ModelConnection::create(me, mConferenceModel);
	// The core holds both the connection and the bridge. The bridge gets a weak reference to the
	// connection, so it does not prolong its life.
	auto bridge = makeBridge<ConferenceCoreBridge>(mConferenceModelConnection.toWeakRef(), mConferenceModel);
	mBridge = bridge;
	// The model's signals are handled by the bridge, in the SIP thread, inside the library's callback.
	using Conf = ConferenceModel::Conf;
	using Participant = std::shared_ptr<const vantrope::Participant>;
	auto &connection = *mConferenceModelConnection;
	using Bridge = ConferenceCoreBridge;
	// Handlers whose parameters match the signal are passed as member pointers, as below; the
	// others go through a lambda that drops what the bridge does not use.
	connection.connectModelSignal(
	    &ConferenceModel::activeSpeakerParticipantDevice,
	    onBridge(bridge, [](Bridge &bridge, const Conf &, const ConferenceModel::Device &device) {
		    bridge.onActiveSpeaker(device);
	    }));
	connection.connectModelSignal(&ConferenceModel::conferenceStateChanged, onBridge(bridge, &Bridge::onStateChanged));
	connection.connectModelSignal(&ConferenceModel::participantDeviceCountChanged,
	                              onBridge(bridge, &Bridge::onDeviceCountChanged));
	// The signal's bool is dropped: the bridge reads the state from the model again before posting
	// it.
	connection.connectModelSignal(&ConferenceModel::isLocalScreenSharingChanged,
	                              onBridge(bridge, [](Bridge &bridge, bool) { bridge.onLocalScreenSharingChanged(); }));
	connection.connectModelSignal(
	    &ConferenceModel::isScreenSharingEnabledChanged,
	    onBridge(bridge, [](Bridge &bridge, bool) { bridge.onScreenSharingEnabledChanged(); }));
	// Nothing is flipped here. The shown state changes when the model's own signal comes back
	// through setIsLocalScreenSharing().
	connection.connectCoreSignal(&ConferenceCore::lToggleScreenSharing, [this]() {
		toBridge(mConferenceModelConnection, mBridge,
		         [](ConferenceCoreBridge &bridge) { bridge.toggleScreenSharing(); });
	});
	connection.connectModelSignal(
	    &ConferenceModel::participantAdminStatusChanged,
	    onBridge(bridge, [](Bridge &bridge, const Participant &) { bridge.onParticipantAdminStatusChanged(); }));
	connection.connectModelSignal(&ConferenceModel::participantAdded,
	                              onBridge(bridge, [](Bridge &bridge, const std::shared_ptr<vantrope::Participant> &) {
		                              bridge.onParticipantAdded();
	                              }));
	connection.connectModelSignal(
	    &ConferenceModel::participantRemoved,
	    onBridge(bridge, [](Bridge &bridge, const Participant &) { bridge.onParticipantRemoved(); }));
	connection.connectModelSignal(&ConferenceModel::participantDeviceAdded, onBridge(bridge, &Bridge::onDeviceAdded));
	connection.connectModelSignal(&ConferenceModel::participantDeviceRemoved,
	                              onBridge(bridge, &Bridge::onDeviceRemoved));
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
	// Worked out at the moment of the call, with no signal behind it: QML has to ask again to see
	// it advance.
	return mStartDate.secsTo(QDateTime::currentDateTime());
}

void ConferenceCore::setActiveSpeakerDevice(const QSharedPointer<ParticipantDeviceCore> &device) {
	// Events build a new device object even for a speaker already shown, so comparing pointers
	// would report a change each time. Going from null to a device or back is a change, null to
	// null is not, and two devices are told apart by their unique address. For an unchanged
	// speaker the older object is kept.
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
	// Stored before the signal, so that a slot reading the getter sees the new value.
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

void ConferenceCore::setConferenceUri(const QString &uri) {
	mUri = uri;
	emit conferenceUriChanged();
}
