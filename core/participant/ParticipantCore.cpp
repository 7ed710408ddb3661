#include "core/participant/ParticipantCore.h"

#include "base/StringConversion.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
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
	if (auto coreModel = CoreModel::getInstance()) mParticipantModel->moveToThread(coreModel->thread());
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
	connect(this, &ParticipantCore::sipAddressChanged, this, [this]() {
		const QString address = mSipAddress;
		mParticipantConnection->postToModel([this, address]() {
			const bool local = ToolModel::isLocal(address);
			mParticipantConnection->postToCore([this, local]() { setIsMe(local); });
		});
	});
	mCoreModelConnection = CoreModelConnection::create(me, CoreModel::getInstance());
	mCoreModelConnection->connectModelSignal(
	    &CoreModel::friendCreated,
	    [this](const std::shared_ptr<vantrope::Friend> &contact) { onContactChanged(contact, false); });
	mCoreModelConnection->connectModelSignal(
	    &CoreModel::friendUpdated,
	    [this](const std::shared_ptr<vantrope::Friend> &contact) { onContactChanged(contact, false); });
	mCoreModelConnection->connectModelSignal(
	    &CoreModel::friendRemoved,
	    [this](const std::shared_ptr<vantrope::Friend> &contact) { onContactChanged(contact, true); });
}

void ParticipantCore::onContactChanged(const std::shared_ptr<vantrope::Friend> &contact, bool removed) {
	const auto own = mParticipantModel->getAddress();
	if (!contact || !own) return;
	for (const auto &address : contact->getAddresses()) {
		if (!address || !address->weakEqual(own)) continue;
		// A contact that goes leaves the name its address would have without it.
		const QString name = removed ? ToolModel::getDisplayNameOfAddress(own)
		                             : StringConversion::cppStringToQString(address->getDisplayName());
		mCoreModelConnection->postToCore([this, name]() { setDisplayName(name); });
		return;
	}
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
