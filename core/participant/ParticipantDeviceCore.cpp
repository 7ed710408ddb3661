#include "core/participant/ParticipantDeviceCore.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/participant/ParticipantDeviceCoreBridge.h"
#include "model/participant/ParticipantDeviceModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/Participant.h"
#include "vantrope/ParticipantDevice.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ParticipantDeviceCore)

using DeviceState = VantropeEnums::ParticipantDeviceState;

QSharedPointer<ParticipantDeviceCore>
ParticipantDeviceCore::create(const std::shared_ptr<vantrope::ParticipantDevice> &device, QObject *parent) {
	QSharedPointer<ParticipantDeviceCore> core(new ParticipantDeviceCore(device, parent),
	                                           &ThreadSanitizer::deleteLater);
	core->setSelf(core);
	if (!parent) GuiThread::moveToGuiThread(core.get());
	return core;
}

ParticipantDeviceCore::ParticipantDeviceCore(const std::shared_ptr<vantrope::ParticipantDevice> &device,
                                             QObject *parent) :
    QObject(parent) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	Thread::checkSipThread(getClassName());
	if (!device) return;
	mName = StringConversion::cppStringToQString(device->getName());
	const auto address = device->getAddress();
	if (address) {
		mUniqueAddress = StringConversion::cppStringToQString(address->asString());
		mAddress = StringConversion::cppStringToQString(address->asStringUriOnly());
	}
	const auto participant = device->getParticipant();
	const auto participantAddress = participant ? participant->getAddress() : nullptr;
	if (participantAddress) mDisplayName = StringConversion::cppStringToQString(participantAddress->getDisplayName());
	if (mDisplayName.isEmpty()) mDisplayName = ToolModel::getDisplayNameOfAddress(address);
	mIsMuted = device->getIsMuted();
	mIsSpeaking = device->getIsSpeaking();
	mParticipantDeviceModel = makeQObject_ptr<ParticipantDeviceModel>(device);
	mParticipantDeviceModel->setSelf(
	    std::shared_ptr<vantrope::ParticipantDeviceListener>(mParticipantDeviceModel, mParticipantDeviceModel.get()));
	mState = VantropeEnums::participantDeviceStateFromSip(device->getState());
	qCDebug(lcConference).noquote() << log("Address = " + mAddress);
	// A device of a server's conference carries our contact address rather than an identity.
	mIsLocal = ToolModel::findAccount(address) != nullptr || ToolModel::isMe(address);
	mVideoEnabled = mParticipantDeviceModel->isVideoEnabled();
	mSecurityLevel = mParticipantDeviceModel->getSecurityLevel();
	mTimeOfJoining = static_cast<time_t>(mParticipantDeviceModel->getTimeOfJoining());
	mIsPaused = mState == DeviceState::Left || mState == DeviceState::OnHold;
	mIsMe = ToolModel::isLocal(mAddress);
}

ParticipantDeviceCore::~ParticipantDeviceCore() {
	if (mParticipantDeviceConnection) mParticipantDeviceConnection->invalidate();
	// The model stops listening in its own thread, then goes.
	if (mParticipantDeviceModel) emit mParticipantDeviceModel->removeListener();
}

void ParticipantDeviceCore::setSelf(QSharedPointer<ParticipantDeviceCore> me) {
	if (!mParticipantDeviceModel) return;
	mParticipantDeviceConnection = ModelConnection::create(me, mParticipantDeviceModel);
	auto bridge =
	    makeBridge<ParticipantDeviceCoreBridge>(mParticipantDeviceConnection.toWeakRef(), mParticipantDeviceModel);
	mBridge = bridge;
	// The model's signals are handled by the bridge, in the SIP thread, where the model emits.
	auto &connection = *mParticipantDeviceConnection;
	using Bridge = ParticipantDeviceCoreBridge;
	connection.connectModelSignal(&ParticipantDeviceModel::isSpeakingChanged,
	                              onBridge(bridge, &Bridge::onIsSpeakingChanged));
	connection.connectModelSignal(&ParticipantDeviceModel::isMutedChanged, onBridge(bridge, &Bridge::onIsMutedChanged));
	connection.connectModelSignal(&ParticipantDeviceModel::stateChanged, onBridge(bridge, &Bridge::onStateChanged));
	const auto streamChanged = onBridge(bridge, [](Bridge &bridge, vantrope::StreamType) { bridge.onStreamChanged(); });
	connection.connectModelSignal(&ParticipantDeviceModel::streamCapabilityChanged, streamChanged);
	connection.connectModelSignal(&ParticipantDeviceModel::streamAvailabilityChanged, streamChanged);
}

template <class T>
void ParticipantDeviceCore::store(T &field, const T &value, void (ParticipantDeviceCore::*changed)()) {
	if (value == field) return;
	field = value;
	emit(this->*changed)();
}

void ParticipantDeviceCore::setIsSpeaking(bool speaking) {
	store(mIsSpeaking, speaking, &ParticipantDeviceCore::isSpeakingChanged);
}

void ParticipantDeviceCore::setIsMuted(bool muted) {
	store(mIsMuted, muted, &ParticipantDeviceCore::isMutedChanged);
}

void ParticipantDeviceCore::setPaused(bool paused) {
	store(mIsPaused, paused, &ParticipantDeviceCore::isPausedChanged);
}

void ParticipantDeviceCore::setIsLocal(bool local) {
	store(mIsLocal, local, &ParticipantDeviceCore::isLocalChanged);
}

void ParticipantDeviceCore::setState(DeviceState state) {
	store(mState, state, &ParticipantDeviceCore::stateChanged);
}

void ParticipantDeviceCore::setIsVideoEnabled(bool enabled) {
	if (enabled == mVideoEnabled) return;
	mVideoEnabled = enabled;
	qCDebug(lcConference).noquote() << log(Q_FUNC_INFO) << mAddress << enabled;
	emit videoEnabledChanged();
}

void ParticipantDeviceCore::onIsSpeakingChanged(bool speaking) {
	setIsSpeaking(speaking);
}

void ParticipantDeviceCore::onIsMutedChanged(bool muted) {
	setIsMuted(muted);
}

void ParticipantDeviceCore::onStateChanged(DeviceState state) {
	if (state == DeviceState::Present)
		setPaused(false);
	else if (state == DeviceState::OnHold)
		setPaused(true);
	setState(state);
}

void ParticipantDeviceCore::onStreamCapabilityChanged(vantrope::StreamType) {}

void ParticipantDeviceCore::onStreamAvailabilityChanged(vantrope::StreamType) {}
