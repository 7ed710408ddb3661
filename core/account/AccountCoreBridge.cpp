#include "core/account/AccountCoreBridge.h"

#include "base/LogCategories.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "core/account/AccountCore.h"
#include "core/account/AccountFields.h"
#include "model/account/AccountModel.h"
#include "model/core/CoreModel.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Core.h"

#include <functional>

// Its lines are the account object's: they keep its name.
QString AccountCoreBridge::getClassName() const {
	return QStringLiteral("AccountCore");
}

AccountCoreBridge::AccountCoreBridge(Road road, std::weak_ptr<AccountModel> model, QVariantList dialPlans) :
    Bridge(std::move(road)), mModel(std::move(model)), mDialPlans(std::move(dialPlans)) {}

AccountCoreBridge::~AccountCoreBridge() = default;

void AccountCoreBridge::connectModels(const std::shared_ptr<AccountCoreBridge> &bridge, Connection &connection,
                                      SafeConnection<AccountCore, CoreModel> &coreConnection) {
	const auto on = [&](auto signal, auto handler) {
		connection.connectModelSignal(signal, onBridge(bridge, handler));
	};
	// A value of the model, copied here, for `apply` of the account object in the GUI thread.
	const auto pass = [&](auto signal, auto apply) {
		on(signal, [apply](AccountCoreBridge &self, const auto &value) {
			self.toCore([apply, value](AccountCore &core) { std::invoke(apply, core, value); });
		});
	};
	on(&AccountModel::registrationStateChanged, &AccountCoreBridge::onRegistrationStateChanged);
	on(&AccountModel::conferenceInformationUpdated, &AccountCoreBridge::onConferenceInformationUpdated);
	pass(&AccountModel::defaultAccountChanged, &AccountCore::setIsDefaultAccount);
	pass(&AccountModel::pictureUriChanged, &AccountCore::updatePictureUri);
	on(&AccountModel::unreadNotificationsChanged, &AccountCoreBridge::onUnreadNotificationsChanged);
	pass(&AccountModel::displayNameChanged, &AccountCore::updateDisplayName);
	on(&AccountModel::dialPlanChanged, &AccountCoreBridge::onDialPlanChanged);
	pass(&AccountModel::registerEnabledChanged, &AccountCore::updateRegisterEnabled);
	pass(&AccountModel::notificationsAllowedChanged, &AccountCore::updateNotificationsAllowed);
	pass(&AccountModel::mwiServerAddressChanged, &AccountCore::updateMwiServerAddress);
	pass(&AccountModel::voicemailAddressChanged, &AccountCore::updateVoicemailAddress);
	on(&AccountModel::transportChanged, &AccountCoreBridge::onTransportChanged);
	pass(&AccountModel::registrarUriChanged, &AccountCore::updateRegistrarUri);
	pass(&AccountModel::outboundProxyUriChanged, &AccountCore::updateOutboundProxyUri);
	pass(&AccountModel::stunServerChanged, &AccountCore::updateStunServer);
	pass(&AccountModel::iceEnabledChanged, &AccountCore::updateIceEnabled);
	pass(&AccountModel::avpfEnabledChanged, &AccountCore::updateAvpfEnabled);
	pass(&AccountModel::bundleModeEnabledChanged, &AccountCore::updateBundleModeEnabled);
	pass(&AccountModel::expireChanged, &AccountCore::updateExpire);
	pass(&AccountModel::conferenceFactoryAddressChanged, &AccountCore::updateConferenceFactoryAddress);
	pass(&AccountModel::audioVideoConferenceFactoryAddressChanged,
	     &AccountCore::updateAudioVideoConferenceFactoryAddress);
	pass(&AccountModel::vexaServerUrlChanged, &AccountCore::updateVexaServerUrl);
	pass(&AccountModel::ccmpServerUrlChanged, &AccountCore::updateCcmpServerUrl);
	on(&AccountModel::removed, &AccountCoreBridge::onRemoved);
	on(&AccountModel::presenceChanged, &AccountCoreBridge::onPresenceChanged);
	on(&AccountModel::voicemailCountChanged, &AccountCoreBridge::onVoicemailCountChanged);
	on(&AccountModel::showMwiChanged, &AccountCoreBridge::onShowMwiChanged);
	// Towards the edit setter: the value is the model's already, so this changes nothing more.
	pass(&AccountModel::voicemailAddressChanged, &AccountCore::setVoicemailAddress);
	coreConnection.connectModelSignal(&CoreModel::messageReadInChatRoom,
	                                  onBridge(bridge, &AccountCoreBridge::onMessageReadInChatRoom));
	on(&AccountModel::setValueFailed, &AccountCoreBridge::onSetValueFailed);
}

//--------------------------------------------------------------------------------------------------
// What the models say

void AccountCoreBridge::onRegistrationStateChanged(const std::shared_ptr<vantrope::Account> &account,
                                                   vantrope::RegistrationState state, const std::string &message) {
	toCore([account, state, message](AccountCore &core) { core.onRegistrationStateChanged(account, state, message); });
}

void AccountCoreBridge::onConferenceInformationUpdated(const std::shared_ptr<vantrope::Account> &,
                                                       const std::list<std::shared_ptr<vantrope::ConferenceInfo>> &) {
	toCore([](AccountCore &core) { emit core.conferenceInformationUpdated(); });
}

void AccountCoreBridge::onUnreadNotificationsChanged(int messages, int calls) {
	toCore([messages, calls](AccountCore &core) {
		core.setUnreadNotifications(messages + calls);
		core.setUnreadCallNotifications(calls);
		core.setUnreadMessageNotifications(messages);
	});
}

void AccountCoreBridge::onDialPlanChanged(int index) {
	const QVariantMap entry = mDialPlans.value(index + 1).toMap();
	toCore([entry](AccountCore &core) { core.updateDialPlan(entry); });
}

void AccountCoreBridge::onTransportChanged(vantrope::TransportType type) {
	const int number = static_cast<int>(type);
	toCore([number](AccountCore &core) {
		core.updateTransport(VantropeEnums::transportTypeToString(static_cast<VantropeEnums::TransportType>(number)));
	});
}

void AccountCoreBridge::onRemoved() {
	toCore([](AccountCore &core) { emit core.removed(); });
}

void AccountCoreBridge::onPresenceChanged(VantropeEnums::Presence presence, bool userInitiated) {
	toCore([presence, userInitiated](AccountCore &core) { core.applyPresence(presence, userInitiated); });
}

void AccountCoreBridge::onVoicemailCountChanged(int count) {
	toCore([count](AccountCore &core) { core.applyVoicemailCount(count); });
}

void AccountCoreBridge::onShowMwiChanged(bool show) {
	toCore([show](AccountCore &core) { core.applyShowMwi(show); });
}

void AccountCoreBridge::onSetValueFailed(const QString &error) {
	toCore([error](AccountCore &core) { emit core.setValueFailed(error); });
}

void AccountCoreBridge::onMessageReadInChatRoom(const std::shared_ptr<vantrope::ChatRoom> &) {
	if (auto model = mModel.lock()) model->refreshUnreadNotifications();
}

//--------------------------------------------------------------------------------------------------
// Requests

void AccountCoreBridge::resetUnreadMessages() {
	if (auto model = mModel.lock())
		for (const auto &room : model->getChatRooms())
			room->markAsRead();
}

void AccountCoreBridge::setPresence(VantropeEnums::Presence presence, bool userInitiated, bool resetToAuto,
                                    const QString &note, const QString &identity) {
	auto model = mModel.lock();
	if (!model) return;
	qCInfo(lcAccount).noquote() << log("Set presence for account") << identity << presence;
	model->setPresence(presence, userInitiated, resetToAuto, note);
}

void AccountCoreBridge::resetToAutomaticPresence(bool userInitiated, bool resetToAuto, const QString &note) {
	auto model = mModel.lock();
	auto core = CoreModel::getInstance()->getCore();
	if (!model || !core) return;
	const auto presence = core->getCallsNb() != 0 ? VantropeEnums::Presence::Busy : VantropeEnums::Presence::Online;
	model->setPresence(presence, userInitiated, resetToAuto, note);
}

void AccountCoreBridge::save(const AccountSettings &snapshot, quint64 generation) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto model = mModel.lock();
	if (!model) return;
	// Refusals come while the values are written, in this thread.
	int refused = 0;
	const auto counting =
	    QObject::connect(model.get(), &AccountModel::setValueFailed, model.get(), [&refused]() { ++refused; });
	AccountFields::writeIntoModel(snapshot, *model);
	QObject::disconnect(counting);
	toCore([generation, refused](AccountCore &core) { core.onSaved(generation, refused); });
}

void AccountCoreBridge::undo(int unreadNotifications) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto model = mModel.lock();
	if (!model) return;
	AccountSettings settings;
	AccountFields::readFromModel(settings, *model);
	const int missedCalls = model->getMissedCallsCount();
	const int unreadMessages = model->getUnreadMessagesCount();
	toCore([settings, unreadNotifications, missedCalls, unreadMessages](AccountCore &core) {
		core.applyUndo(settings, unreadNotifications, missedCalls, unreadMessages);
	});
}
