// The road between an account object (GUI thread) and its account model (SIP
// thread): the requests that go to the model, the model's answers that come
// back, and the exchanges of save, undo and removal.
#include "core/account/AccountCore.h"

#include "base/LogCategories.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "model/account/AccountModel.h"
#include "model/core/CoreModel.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Core.h"

#include <functional>

namespace {
// The SIP-thread side of the links holds the connection weakly: the object may be
// going away in the GUI thread meanwhile, and then the connection refuses the post.
using ModelConnection = SafeConnection<AccountCore, AccountModel>;
template <class Job> void toCore(const QWeakPointer<ModelConnection> &weak, Job job) {
	if (auto connection = weak.toStrongRef()) connection->postToCore(std::move(job));
}
} // namespace

// A model signal carried to the object: its value is copied in the SIP thread and `apply` runs in the GUI thread.
template <class Arg, class Apply> void AccountCore::relayModel(void (AccountModel::*signal)(Arg), Apply apply) {
	QWeakPointer<ModelConnection> weak = mAccountModelConnection;
	mAccountModelConnection->connectModelSignal(signal, [this, weak, apply](Arg value) {
		toCore(weak, [this, apply, value]() { std::invoke(apply, this, value); });
	});
}

void AccountCore::setSelf(QSharedPointer<AccountCore> me) {
	mAccountModelConnection = ModelConnection::create(me, mAccountModel);
	auto connection = mAccountModelConnection;
	QWeakPointer<ModelConnection> weak = connection;
	connection->connectModelSignal(
	    &AccountModel::registrationStateChanged, [this, weak](std::shared_ptr<vantrope::Account> account,
	                                                          vantrope::RegistrationState state, std::string message) {
		    toCore(weak, [this, account, state, message]() { onRegistrationStateChanged(account, state, message); });
	    });
	connection->connectModelSignal(
	    &AccountModel::conferenceInformationUpdated,
	    [this, weak](std::shared_ptr<vantrope::Account>, std::list<std::shared_ptr<vantrope::ConferenceInfo>>) {
		    toCore(weak, [this]() { emit conferenceInformationUpdated(); });
	    });
	relayModel(&AccountModel::defaultAccountChanged, &AccountCore::setIsDefaultAccount);
	relayModel(&AccountModel::pictureUriChanged, &AccountCore::updatePictureUri);
	connection->connectModelSignal(&AccountModel::unreadNotificationsChanged, [this, weak](int messages, int calls) {
		toCore(weak, [this, messages, calls]() {
			setUnreadNotifications(messages + calls);
			setUnreadCallNotifications(calls);
			setUnreadMessageNotifications(messages);
		});
	});
	relayModel(&AccountModel::displayNameChanged, &AccountCore::updateDisplayName);
	// The list is fixed at construction: a copy of it serves the SIP thread.
	connection->connectModelSignal(&AccountModel::dialPlanChanged, [this, weak, dialPlans = mDialPlans](int index) {
		const QVariantMap entry = dialPlans.value(index + 1).toMap();
		toCore(weak, [this, entry]() { updateDialPlan(entry); });
	});
	relayModel(&AccountModel::registerEnabledChanged, &AccountCore::updateRegisterEnabled);
	relayModel(&AccountModel::notificationsAllowedChanged, &AccountCore::updateNotificationsAllowed);
	relayModel(&AccountModel::mwiServerAddressChanged, &AccountCore::updateMwiServerAddress);
	relayModel(&AccountModel::voicemailAddressChanged, &AccountCore::updateVoicemailAddress);
	connection->connectModelSignal(&AccountModel::transportChanged, [this, weak](vantrope::TransportType type) {
		const int number = static_cast<int>(type);
		toCore(weak, [this, number]() {
			updateTransport(VantropeEnums::transportTypeToString(static_cast<VantropeEnums::TransportType>(number)));
		});
	});
	relayModel(&AccountModel::registrarUriChanged, &AccountCore::updateRegistrarUri);
	relayModel(&AccountModel::outboundProxyUriChanged, &AccountCore::updateOutboundProxyUri);
	relayModel(&AccountModel::stunServerChanged, &AccountCore::updateStunServer);
	relayModel(&AccountModel::iceEnabledChanged, &AccountCore::updateIceEnabled);
	relayModel(&AccountModel::avpfEnabledChanged, &AccountCore::updateAvpfEnabled);
	relayModel(&AccountModel::bundleModeEnabledChanged, &AccountCore::updateBundleModeEnabled);
	relayModel(&AccountModel::expireChanged, &AccountCore::updateExpire);
	relayModel(&AccountModel::conferenceFactoryAddressChanged, &AccountCore::updateConferenceFactoryAddress);
	relayModel(&AccountModel::audioVideoConferenceFactoryAddressChanged,
	           &AccountCore::updateAudioVideoConferenceFactoryAddress);
	relayModel(&AccountModel::vexaServerUrlChanged, &AccountCore::updateVexaServerUrl);
	relayModel(&AccountModel::ccmpServerUrlChanged, &AccountCore::updateCcmpServerUrl);
	connection->connectModelSignal(&AccountModel::removed,
	                               [this, weak]() { toCore(weak, [this]() { emit removed(); }); });
	connection->connectModelSignal(
	    &AccountModel::presenceChanged, [this, weak](VantropeEnums::Presence presence, bool userInitiated) {
		    toCore(weak, [this, presence, userInitiated]() {
			    mExplicitPresence = userInitiated ? presence : VantropeEnums::Presence::Undefined;
			    mPresence = presence;
			    emit presenceChanged();
		    });
	    });
	connectRequests();
	connection->connectModelSignal(&AccountModel::voicemailCountChanged, [this, weak](int count) {
		toCore(weak, [this, count]() {
			mVoicemailCount = count;
			emit voicemailCountChanged();
		});
	});
	connection->connectModelSignal(&AccountModel::showMwiChanged, [this, weak](bool show) {
		toCore(weak, [this, show]() {
			mShowMwi = show;
			emit showMwiChanged();
		});
	});
	// Towards the edit setter: the value is the model's already, so this changes nothing more.
	relayModel(&AccountModel::voicemailAddressChanged, &AccountCore::setVoicemailAddress);

	mCoreModelConnection = SafeConnection<AccountCore, CoreModel>::create(me, CoreModel::getInstance());
	std::weak_ptr<AccountModel> model = mAccountModel;
	mCoreModelConnection->connectModelSignal(&CoreModel::messageReadInChatRoom,
	                                         [model](const std::shared_ptr<vantrope::ChatRoom> &) {
		                                         if (auto alive = model.lock()) alive->refreshUnreadNotifications();
	                                         });
	connection->connectModelSignal(&AccountModel::setValueFailed, [this, weak](QString error) {
		toCore(weak, [this, error]() { emit setValueFailed(error); });
	});
}

void AccountCore::connectRequests() {
	auto connection = mAccountModelConnection;
	connection->connectCoreSignal(&AccountCore::lSetPictureUri, [this](QString uri) {
		mAccountModelConnection->postToModel([this, uri]() { mAccountModel->setPictureUri(uri); });
	});
	connection->connectCoreSignal(&AccountCore::lSetDefaultAccount, [this]() {
		mAccountModelConnection->postToModel([this]() { mAccountModel->setDefault(); });
	});
	connection->connectCoreSignal(&AccountCore::lResetMissedCalls, [this]() {
		mAccountModelConnection->postToModel([this]() { mAccountModel->resetMissedCallsCount(); });
	});
	connection->connectCoreSignal(&AccountCore::lResetUnreadMessages, [this]() {
		mAccountModelConnection->postToModel([this]() {
			for (const auto &room : mAccountModel->getChatRooms())
				room->markAsRead();
		});
	});
	connection->connectCoreSignal(&AccountCore::lRefreshNotifications, [this]() {
		mAccountModelConnection->postToModel([this]() { mAccountModel->refreshUnreadNotifications(); });
	});
	connection->connectCoreSignal(&AccountCore::lSetDisplayName, [this](QString name) {
		mAccountModelConnection->postToModel([this, name]() { mAccountModel->setDisplayName(name); });
	});
	connection->connectCoreSignal(&AccountCore::lSetDialPlan, [this](QVariantMap dialPlan) {
		const int position = static_cast<int>(mDialPlans.indexOf(dialPlan));
		// A map that is no entry of the list names no dial plan: nothing to ask.
		if (position < 0) {
			qCWarning(lcAccount).noquote() << log("Unknown dial plan") << dialPlan;
			return;
		}
		mAccountModelConnection->postToModel([this, position]() { mAccountModel->setDialPlan(position - 1); });
	});
	connection->connectCoreSignal(&AccountCore::lSetRegisterEnabled, [this](bool enabled) {
		mAccountModelConnection->postToModel([this, enabled]() { mAccountModel->setRegisterEnabled(enabled); });
	});
	connection->connectCoreSignal(&AccountCore::lSetNotificationsAllowed, [this](bool value) {
		mAccountModelConnection->postToModel([this, value]() { mAccountModel->setNotificationsAllowed(value); });
	});
	connection->connectCoreSignal(
	    &AccountCore::lSetPresence, [this](VantropeEnums::Presence presence, bool userInitiated, bool resetToAuto) {
		    const QString note = mPresenceNote;
		    mAccountModelConnection->postToModel([this, presence, userInitiated, resetToAuto, note]() {
			    qCInfo(lcAccount).noquote() << log("Set presence for account") << mIdentityAddress << presence;
			    mAccountModel->setPresence(presence, userInitiated, resetToAuto, note);
		    });
	    });
	connection->connectCoreSignal(
	    &AccountCore::lResetToAutomaticPresence, [this](bool userInitiated, bool resetToAuto) {
		    const QString note = mPresenceNote;
		    mAccountModelConnection->postToModel([this, userInitiated, resetToAuto, note]() {
			    auto core = CoreModel::getInstance()->getCore();
			    if (!core) return;
			    const auto presence =
			        core->getCallsNb() != 0 ? VantropeEnums::Presence::Busy : VantropeEnums::Presence::Online;
			    mAccountModel->setPresence(presence, userInitiated, resetToAuto, note);
		    });
	    });
}

//--------------------------------------------------------------------------------------------------
// Save, undo and removal

void AccountCore::save() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	if (!mAccountModel || !mAccountModelConnection) return;
	const AccountSettings snapshot = mSettings;
	const quint64 generation = mEditGeneration;
	mAccountModelConnection->postToModel([this, snapshot, generation]() {
		Thread::checkSipThread(log(Q_FUNC_INFO));
		// Refusals come while the values are written, in this thread.
		int refused = 0;
		const auto counting = QObject::connect(mAccountModel.get(), &AccountModel::setValueFailed, mAccountModel.get(),
		                                       [&refused]() { ++refused; });
		AccountFields::writeIntoModel(snapshot, *mAccountModel);
		QObject::disconnect(counting);
		mAccountModelConnection->postToCore([this, generation, refused]() {
			// Edited meanwhile: those edits are not saved yet and stay on screen.
			if (generation != mEditGeneration) return;
			// A refused value was not saved: the page must not report success.
			setIsSaved(refused == 0);
			undo();
		});
	});
}

void AccountCore::undo() {
	if (!mAccountModel || !mAccountModelConnection) return;
	// What the object holds is read here; the SIP thread fills its own copy.
	const int unreadNotifications = mUnreadNotifications;
	mAccountModelConnection->postToModel([this, unreadNotifications]() {
		AccountSettings settings;
		Thread::checkSipThread(log(Q_FUNC_INFO));
		AccountFields::readFromModel(settings, *mAccountModel);
		const int missedCalls = mAccountModel->getMissedCallsCount();
		const int unreadMessages = mAccountModel->getUnreadMessagesCount();
		mAccountModelConnection->postToCore([this, settings, unreadNotifications, missedCalls, unreadMessages]() {
			setUnreadNotifications(unreadNotifications);
			setUnreadCallNotifications(missedCalls);
			setUnreadMessageNotifications(unreadMessages);
			AccountFields::apply(*this, settings);
		});
	});
}

void AccountCore::removeAccount() {
	if (!mAccountModelConnection) return;
	mAccountModelConnection->postToModel([this]() { mAccountModel->removeAccount(true); });
}

void AccountCore::resetToAutomaticPresence() {
	emit lResetToAutomaticPresence(false, true);
}
