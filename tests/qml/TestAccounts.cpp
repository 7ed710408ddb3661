/*
 * Builds, changes and reads SIP accounts of the running core on behalf of QML tests. Work on the
 * core runs in the SIP thread through a blocking call, which lets the lambdas fill the caller's
 * local variables by reference. The GUI wrapper and the unread counters are handled in the calling
 * thread. Registration is switched off in the parameters before an account is created from them.
 */
#include "TestAccounts.h"

#include "app/App.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/account/AccountCore.h"
#include "core/account/AccountGui.h"
#include "model/account/AccountModel.h"
#include "model/core/CoreModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/NatPolicy.h"

// The account is created but not added to the core, so it does not become the default account
// here. Gives null when no account core came out of the SIP thread.
AccountGui *TestAccounts::create(const QString &identity) {
	QSharedPointer<AccountCore> account;
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [&account, identity]() {
		auto core = CoreModel::getInstance()->getCore();
		auto params = core->createAccountParams();
		params->setIdentityAddress(vantrope::Factory::get()->createAddress(identity.toStdString()));
		params->enableRegister(false);
		account = AccountCore::create(core->createAccount(params));
	});
	return account ? new AccountGui(account) : nullptr;
}

// The total is derived from the other two: 2 missed calls and 3 unread messages set it to 5. A
// null account, or one without a core, is ignored.
void TestAccounts::report(AccountGui *account, int missedCalls, int unreadMessages) {
	if (!account || !account->getCore()) return;
	account->getCore()->setUnreadNotifications(missedCalls + unreadMessages);
	account->getCore()->setUnreadCallNotifications(missedCalls);
	account->getCore()->setUnreadMessageNotifications(unreadMessages);
}

void TestAccounts::add(const QString &identity) {
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [identity]() {
		auto core = CoreModel::getInstance()->getCore();
		auto params = core->createAccountParams();
		params->setIdentityAddress(vantrope::Factory::get()->createAddress(identity.toStdString()));
		params->enableRegister(false);
		auto account = core->createAccount(params);
		core->addAccount(account);
		// The first account becomes the default and later ones leave it so. TestCallLogs::add()
		// needs that default account for its local address.
		if (!core->getDefaultAccount()) core->setDefaultAccount(account);
	});
}

void TestAccounts::removeAll() {
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), []() {
		auto core = CoreModel::getInstance()->getCore();
		for (const auto &account : core->getAccountList())
			core->removeAccount(account);
	});
}

QVariantMap TestAccounts::libraryParams(AccountGui *account) {
	QVariantMap values;
	if (!account || !account->getCore()) return values;
	const auto model = account->getCore()->accountModelRef();
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), [&values, model]() {
		const auto params = model->getAccount()->getParams();
		// An address that is not set comes as a null pointer and is given as an empty string.
		const auto text = [](const std::shared_ptr<const vantrope::Address> &address) {
			return address ? QString::fromStdString(address->asStringUriOnly()) : QString();
		};
		const auto policy = params->getNatPolicy();
		const auto routes = params->getRoutesAddresses();
		values["mwiServerAddress"] = text(params->getMwiServerAddress());
		values["voicemailAddress"] = text(params->getVoicemailAddress());
		values["registrarUri"] = text(params->getServerAddress());
		// The first route alone stands for the outbound proxy; further routes are not reported.
		values["outboundProxyUri"] = routes.empty() ? QString() : text(routes.front());
		// Without a NAT policy the STUN server reads as empty and ICE as off.
		values["stunServer"] = policy ? QString::fromStdString(policy->getStunServer()) : QString();
		values["iceEnabled"] = policy && policy->iceEnabled();
		// A mode other than Enabled reads as false.
		values["avpfEnabled"] = params->getAvpfMode() == vantrope::AVPFMode::Enabled;
		values["bundleModeEnabled"] = params->rtpBundleEnabled();
		values["expire"] = params->getExpires();
		values["conferenceFactoryAddress"] = text(params->getConferenceFactoryAddress());
		values["audioVideoConferenceFactoryAddress"] = text(params->getAudioVideoConferenceFactoryAddress());
		values["vexaServerUrl"] = QString::fromStdString(params->getVexaServerUrl());
		values["ccmpServerUrl"] = QString::fromStdString(params->getCcmpServerUrl());
		values["internationalPrefix"] = QString::fromStdString(params->getInternationalPrefix());
	});
	return values;
}
