#include "core/participant/ParticipantCore.h"

#include "base/StringConversion.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/participant/ParticipantCoreBridge.h"
#include "model/core/CoreModel.h"
#include "model/participant/ParticipantModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/Friend.h"
#include "vantrope/Participant.h"
#include "vantrope/ParticipantDevice.h"

#include <QJSEngine>
#include <QTimer>

DEFINE_ABSTRACT_OBJECT(ParticipantCore)

namespace {
QString uriOnly(const std::shared_ptr<const vantrope::Address> &address) {
	return address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
}
} // namespace

QSharedPointer<ParticipantCore> ParticipantCore::create(const std::shared_ptr<vantrope::Participant> &participant) {
	QSharedPointer<ParticipantCore> core(new ParticipantCore(participant), &ThreadSanitizer::deleteLater);
	core->setSelf(core);
	GuiThread::moveToGuiThread(core.get());
	return core;
}

ParticipantCore::ParticipantCore(const std::shared_ptr<vantrope::Participant> &participant) {
	if (participant) Thread::checkSipThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	// Also for a list's placeholder: its invitation ends after the time it was given. Not kept:
	// every request arms one more timer, and the object's end ends them all.
	connect(this, qOverload<int>(&ParticipantCore::lStartInvitation), this,
	        [this](int secs) { QTimer::singleShot(secs * 1000, this, &ParticipantCore::onEndOfInvitation); });
	connect(this, qOverload<>(&ParticipantCore::lStartInvitation), this, [this]() { emit lStartInvitation(30); });
	mParticipantModel = makeQObject_ptr<ParticipantModel>(participant);
	Thread::moveToModelThread(mParticipantModel.get());
	if (!participant) return;
	mIsAdmin = participant->isAdmin();
	const auto address = participant->getAddress();
	if (address) {
		mUsername = StringConversion::cppStringToQString(address->getUsername());
		mSipAddress = uriOnly(address);
		mIsMe = ToolModel::isLocal(mSipAddress);
		// The address's own name wins over a contact's.
		mDisplayName = StringConversion::cppStringToQString(address->getDisplayName());
		if (mDisplayName.isEmpty()) mDisplayName = ToolModel::getDisplayNameOfAddress(address);
		if (const auto contact = ToolModel::findFriendByAddress(address))
			mSecurityLevel = VantropeEnums::securityLevelFromSip(contact->getSecurityLevel());
	}
	mCreationTime = QDateTime::fromSecsSinceEpoch(participant->getCreationTime());
	for (const auto &device : participant->getDevices())
		mDevices << QVariantMap{{"name", StringConversion::cppStringToQString(device->getName())},
		                        {"address", uriOnly(device->getAddress())}};
}

ParticipantCore::~ParticipantCore() {
	Thread::checkMainThread("~" + getClassName());
}

void ParticipantCore::setSelf(QSharedPointer<ParticipantCore> me) {
	mParticipantConnection = ModelConnection::create(me, mParticipantModel);
	auto bridge = makeBridge<ParticipantCoreBridge>(mParticipantConnection.toWeakRef(), mParticipantModel);
	mBridge = bridge;
	connect(this, &ParticipantCore::sipAddressChanged, this, [this]() {
		toBridge(mParticipantConnection, mBridge,
		         [address = mSipAddress](ParticipantCoreBridge &bridge) { bridge.refreshIsMe(address); });
	});
	// The contacts' news are handled by the bridge, in the SIP thread.
	mCoreModelConnection = CoreModelConnection::create(me, CoreModel::getInstance());
	const auto changed = [](ParticipantCoreBridge &bridge, const std::shared_ptr<vantrope::Friend> &contact) {
		bridge.onContactChanged(contact, false);
	};
	mCoreModelConnection->connectModelSignal(&CoreModel::friendCreated, onBridge(bridge, changed));
	mCoreModelConnection->connectModelSignal(&CoreModel::friendUpdated, onBridge(bridge, changed));
	mCoreModelConnection->connectModelSignal(
	    &CoreModel::friendRemoved,
	    onBridge(bridge, [](ParticipantCoreBridge &bridge, const std::shared_ptr<vantrope::Friend> &contact) {
		    bridge.onContactChanged(contact, true);
	    }));
}

template <class T> void ParticipantCore::store(T &field, const T &value, void (ParticipantCore::*changed)()) {
	if (value == field) return;
	field = value;
	emit(this->*changed)();
}

void ParticipantCore::setSipAddress(const QString &address) {
	store(mSipAddress, address, &ParticipantCore::sipAddressChanged);
}

void ParticipantCore::setDisplayName(const QString &name) {
	store(mDisplayName, name, &ParticipantCore::displayNameChanged);
}

void ParticipantCore::setUsername(const QString &name) {
	store(mUsername, name, &ParticipantCore::usernameChanged);
}

void ParticipantCore::setIsAdmin(bool status) {
	store(mIsAdmin, status, &ParticipantCore::isAdminChanged);
}

void ParticipantCore::setIsMe(bool isMe) {
	store(mIsMe, isMe, &ParticipantCore::isMeChanged);
}

void ParticipantCore::onSecurityLevelChanged() {
	emit securityLevelChanged();
}

void ParticipantCore::onDeviceSecurityLevelChanged(std::shared_ptr<const vantrope::Address> device) {
	emit deviceSecurityLevelChanged(device);
}

void ParticipantCore::onEndOfInvitation() {
	emit invitationTimeout(this);
}
