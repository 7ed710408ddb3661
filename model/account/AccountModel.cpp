#include "model/account/AccountModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "model/tool/AvatarFiles.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Core.h"
#include "vantrope/DialPlan.h"
#include "vantrope/Factory.h"
#include "vantrope/NatPolicy.h"

#include <algorithm>
#include <iterator>

DEFINE_ABSTRACT_OBJECT(AccountModel)

QMap<std::shared_ptr<vantrope::Account>, std::shared_ptr<AccountUserData>> AccountModel::sUserData;

namespace {
QString addressText(const std::shared_ptr<const vantrope::Address> &address) {
	return address ? StringConversion::cppStringToQString(address->asString()) : QString();
}
} // namespace

// One of the address settings the core interprets: how to set it, its signal and its texts.
struct AccountModel::AddressSetting {
	void (vantrope::AccountParams::*set)(const std::shared_ptr<const vantrope::Address> &);
	void (AccountModel::*changed)(QString);
	const char *errorId;
	const char *warning;
};

AccountModel::AccountModel(const std::shared_ptr<vantrope::Account> &account, QObject *parent) :
    Listener<vantrope::Account, vantrope::AccountListener>(account) {
	Q_UNUSED(parent) // models have no Qt parent: their holder's deleter defers the deletion
	Thread::checkSipThread(getClassName());
	auto coreModel = CoreModel::getInstance().get();
	connect(coreModel, &CoreModel::defaultAccountChanged, this, &AccountModel::onDefaultAccountChanged);
	connect(this, &AccountModel::defaultAccountChanged, this, [this]() {
		const auto current = params();
		if (!current) return;
		emit pictureUriChanged(StringConversion::cppStringToQString(current->getPictureUri()));
		const auto identity = current->getIdentityAddress();
		emit displayNameChanged(identity ? StringConversion::cppStringToQString(identity->getDisplayName())
		                                 : QString());
	});
	connect(coreModel, &CoreModel::unreadNotificationsChanged, this, &AccountModel::refreshUnreadNotifications);
	connect(coreModel, &CoreModel::accountRemoved, this,
	        [this](const std::shared_ptr<vantrope::Core> &, const std::shared_ptr<vantrope::Account> &removed) {
		        onAccountRemoved(removed);
	        });
}

AccountModel::~AccountModel() {
	Thread::checkSipThread("~" + getClassName());
}

std::shared_ptr<const vantrope::AccountParams> AccountModel::params() const {
	return mMonitor ? mMonitor->getParams() : nullptr;
}

bool AccountModel::changeParams(const std::function<void(vantrope::AccountParams &)> &change) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	const auto current = params();
	if (!current) return false;
	auto clone = current->clone();
	change(*clone);
	if (mMonitor->setParams(clone) == 0) return true;
	// Shown as it is: the account keeps its former settings.
	qCWarning(lcAccount).noquote() << log("The account refused its new parameters");
	emit setValueFailed(tr("set_account_params_failed_error_message"));
	return false;
}

//--------------------------------------------------------------------------------------------------
// Reads

QString AccountModel::getServerAddress() const {
	return readParams<QString>([](const auto &p) { return addressText(p.getServerAddress()); });
}

vantrope::TransportType AccountModel::getTransport() const {
	return readParams([](const auto &p) { return p.getTransport(); }, vantrope::TransportType::Udp);
}

QString AccountModel::getOutboundProxyUri() const {
	return readParams<QString>([](const auto &p) {
		const auto routes = p.getRoutesAddresses();
		return routes.empty() ? QString() : addressText(routes.front());
	});
}

bool AccountModel::getOutboundProxyEnabled() const {
	return readParams<bool>([](const auto &p) { return p.outboundProxyEnabled(); });
}

QString AccountModel::getStunServer() const {
	return readParams<QString>([](const auto &p) {
		const auto policy = p.getNatPolicy();
		return policy ? StringConversion::cppStringToQString(policy->getStunServer()) : QString();
	});
}

bool AccountModel::getIceEnabled() const {
	return readParams<bool>([](const auto &p) { return p.getNatPolicy() && p.getNatPolicy()->iceEnabled(); });
}

bool AccountModel::getAvpfEnabled() const {
	return readParams<bool>([](const auto &p) { return p.getAvpfMode() == vantrope::AVPFMode::Enabled; });
}

bool AccountModel::getBundleModeEnabled() const {
	return readParams<bool>([](const auto &p) { return p.rtpBundleEnabled(); });
}

int AccountModel::getExpire() const {
	return readParams<int>([](const auto &p) { return p.getExpires(); });
}

QString AccountModel::getConferenceFactoryAddress() const {
	return readParams<QString>([](const auto &p) { return addressText(p.getConferenceFactoryAddress()); });
}

QString AccountModel::getAudioVideoConferenceFactoryAddress() const {
	return readParams<QString>([](const auto &p) { return addressText(p.getAudioVideoConferenceFactoryAddress()); });
}

QString AccountModel::getVexaServerUrl() const {
	return readParams<QString>(
	    [](const auto &p) { return StringConversion::cppStringToQString(p.getVexaServerUrl()); });
}

QString AccountModel::getCcmpServerUrl() const {
	return readParams<QString>(
	    [](const auto &p) { return StringConversion::cppStringToQString(p.getCcmpServerUrl()); });
}

QString AccountModel::getMwiServerAddress() const {
	return readParams<QString>([](const auto &p) { return addressText(p.getMwiServerAddress()); });
}

QString AccountModel::getVoicemailAddress() const {
	return readParams<QString>([](const auto &p) { return addressText(p.getVoicemailAddress()); });
}

int AccountModel::getMissedCallsCount() const {
	return mMonitor ? mMonitor->getMissedCallsCount() : 0;
}

int AccountModel::getUnreadMessagesCount() const {
	return mMonitor ? mMonitor->getUnreadChatMessageCount() : 0;
}

std::list<std::shared_ptr<vantrope::ChatRoom>> AccountModel::getChatRooms() const {
	return mMonitor ? mMonitor->getChatRooms() : std::list<std::shared_ptr<vantrope::ChatRoom>>();
}

std::string AccountModel::getConfigAccountUiSection() const {
	const auto current = params();
	const auto identity = current ? current->getIdentityAddress() : nullptr;
	return "ui_" + (identity ? identity->asStringUriOnly() : std::string());
}

//--------------------------------------------------------------------------------------------------
// Changes

void AccountModel::setInterpretedAddress(const AddressSetting &setting, const QString &value) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	std::shared_ptr<vantrope::Address> address;
	if (!value.isEmpty()) {
		auto core = CoreModel::getInstance()->getCore();
		address = core ? core->interpretUrl(StringConversion::qStringToCppString(value), false) : nullptr;
		if (!address) {
			emit setValueFailed(tr(setting.errorId).arg(value));
			qCWarning(lcAccount).noquote() << log(setting.warning) << value;
			return;
		}
	}
	if (changeParams([&](vantrope::AccountParams &clone) { (clone.*setting.set)(address); }))
		emit(this->*setting.changed)(value);
}

void AccountModel::setConferenceFactoryAddress(QString value) {
	setInterpretedAddress({&vantrope::AccountParams::setConferenceFactoryAddress,
	                       &AccountModel::conferenceFactoryAddressChanged,
	                       QT_TR_NOOP("set_conference_factory_address_failed_error_message"),
	                       "Unable to set ConferenceFactoryAddress address, failed creating address from"},
	                      value);
}

void AccountModel::setAudioVideoConferenceFactoryAddress(QString value) {
	setInterpretedAddress({&vantrope::AccountParams::setAudioVideoConferenceFactoryAddress,
	                       &AccountModel::audioVideoConferenceFactoryAddressChanged,
	                       QT_TR_NOOP("set_audio_conference_factory_address_failed_error_message"),
	                       "Unable to set AudioVideoConferenceFactoryAddress address, failed creating address from"},
	                      value);
}

void AccountModel::setVoicemailAddress(QString value) {
	setInterpretedAddress({&vantrope::AccountParams::setVoicemailAddress, &AccountModel::voicemailAddressChanged,
	                       QT_TR_NOOP("set_voicemail_address_failed_error_message"),
	                       "Unable to set VoicemailAddress, failed creating address from"},
	                      value);
}

void AccountModel::setMwiServerAddress(QString value) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	std::shared_ptr<vantrope::Address> address;
	if (!value.isEmpty()) {
		auto core = CoreModel::getInstance()->getCore();
		address = core ? core->interpretUrl(StringConversion::qStringToCppString(value), false) : nullptr;
		if (!address) {
			emit setValueFailed(tr("set_mwi_server_address_failed_error_message").arg(value));
			qCWarning(lcAccount).noquote() << log("Unable to set MWI address, failed creating address from") << value;
			return;
		}
	}
	const auto current = params() ? params()->getMwiServerAddress() : nullptr;
	if (!address && !current) return;
	if (address && current && address->weakEqual(current)) return;
	if (changeParams([&](vantrope::AccountParams &clone) { clone.setMwiServerAddress(address); }))
		emit mwiServerAddressChanged(value);
}

void AccountModel::setRegistrarUri(QString value) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	std::shared_ptr<vantrope::Address> address;
	// Empty: no registrar of its own, the identity's domain serves as one.
	if (!value.isEmpty()) {
		auto core = CoreModel::getInstance()->getCore();
		address = core ? core->interpretUrl(StringConversion::qStringToCppString(value), false) : nullptr;
		if (!address) {
			emit setValueFailed(tr("set_server_address_failed_error_message").arg(value));
			qCWarning(lcAccount).noquote() << log("Unable to set ServerAddress, failed creating address from") << value;
			return;
		}
	}
	if (!changeParams([&](vantrope::AccountParams &clone) { clone.setServerAddress(address); })) return;
	emit registrarUriChanged(value);
	emit transportChanged(address ? address->getTransport() : getTransport());
}

void AccountModel::setOutboundProxyUri(QString value) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	std::list<std::shared_ptr<vantrope::Address>> routes;
	// Empty: requests go straight to their destination.
	if (!value.isEmpty()) {
		auto address = vantrope::Factory::get()->createAddress(StringConversion::qStringToCppString(value));
		if (!address) {
			emit setValueFailed(tr("set_outbound_proxy_uri_failed_error_message").arg(value));
			return;
		}
		routes.push_back(address);
	}
	if (changeParams([&](vantrope::AccountParams &clone) { clone.setRoutesAddresses(routes); }))
		emit outboundProxyUriChanged(value);
}

void AccountModel::setTransport(vantrope::TransportType transport, bool apply) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	const auto current = params();
	if (!current || !current->getServerAddress()) return;
	auto clone = current->clone();
	auto server = current->getServerAddress()->clone();
	server->setTransport(transport);
	clone->setServerAddress(server);
	if (apply && mMonitor->setParams(clone) != 0) {
		qCWarning(lcAccount).noquote() << log("The account refused its new transport");
		emit setValueFailed(tr("set_account_params_failed_error_message"));
		return;
	}
	emit transportChanged(transport);
	emit registrarUriChanged(StringConversion::cppStringToQString(server->asString()));
}

std::shared_ptr<vantrope::NatPolicy> AccountModel::natPolicyOf(const vantrope::AccountParams &params) const {
	if (auto policy = params.getNatPolicy()) return policy;
	auto core = mMonitor->getCore();
	return core ? core->createNatPolicy() : std::make_shared<vantrope::NatPolicy>();
}

void AccountModel::setStunServer(QString value) {
	if (changeParams([&](vantrope::AccountParams &clone) {
		    auto policy = natPolicyOf(clone);
		    policy->setStunServer(StringConversion::qStringToCppString(value));
		    policy->enableStun(!value.isEmpty());
		    clone.setNatPolicy(policy);
	    }))
		emit stunServerChanged(value);
}

void AccountModel::setIceEnabled(bool value) {
	if (changeParams([&](vantrope::AccountParams &clone) {
		    auto policy = natPolicyOf(clone);
		    policy->enableIce(value);
		    clone.setNatPolicy(policy);
	    }))
		emit iceEnabledChanged(value);
}

void AccountModel::setAvpfEnabled(bool value) {
	if (changeParams([&](vantrope::AccountParams &clone) {
		    clone.setAvpfMode(value ? vantrope::AVPFMode::Enabled : vantrope::AVPFMode::Disabled);
	    }))
		emit avpfEnabledChanged(value);
}

void AccountModel::setBundleModeEnabled(bool value) {
	if (changeParams([&](vantrope::AccountParams &clone) { clone.enableRtpBundle(value); }))
		emit bundleModeEnabledChanged(value);
}

void AccountModel::setExpire(int value) {
	if (changeParams([&](vantrope::AccountParams &clone) { clone.setExpires(value); })) emit expireChanged(value);
}

void AccountModel::setCcmpServerUrl(QString value) {
	if (changeParams([&](vantrope::AccountParams &clone) {
		    clone.setCcmpServerUrl(StringConversion::qStringToCppString(value));
	    }))
		emit ccmpServerUrlChanged(value);
}

void AccountModel::setVexaServerUrl(QString value) {
	if (changeParams([&](vantrope::AccountParams &clone) {
		    clone.setVexaServerUrl(StringConversion::qStringToCppString(value));
	    }))
		emit vexaServerUrlChanged(value);
}

void AccountModel::setRegisterEnabled(bool value) {
	if (!changeParams([&](vantrope::AccountParams &clone) { clone.enableRegister(value); })) return;
	if (value) mMonitor->refreshRegister();
	emit registerEnabledChanged(value);
}

void AccountModel::setOutboundProxyEnabled(bool value) {
	if (changeParams([&](vantrope::AccountParams &clone) { clone.enableOutboundProxy(value); }))
		emit outboundProxyEnabledChanged(value);
}

void AccountModel::announceIdentity() {
	auto coreModel = CoreModel::getInstance();
	auto core = coreModel ? coreModel->getCore() : nullptr;
	if (core) emit coreModel->defaultAccountChanged(core, core->getDefaultAccount());
}

void AccountModel::setDisplayName(QString name) {
	const bool changed = changeParams([&](vantrope::AccountParams &clone) {
		auto identity = clone.getIdentityAddress() ? clone.getIdentityAddress()->clone() : nullptr;
		if (!identity) return;
		identity->setDisplayName(StringConversion::qStringToCppString(name));
		clone.setIdentityAddress(identity);
	});
	if (changed) announceIdentity();
}

void AccountModel::setPictureUri(QString uri) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	const auto current = params();
	if (!current) return;
	const QString previous = StringConversion::cppStringToQString(current->getPictureUri());
	if (!changeParams(
	        [&](vantrope::AccountParams &clone) { clone.setPictureUri(StringConversion::qStringToCppString(uri)); }))
		return;
	AvatarFiles::release(previous, uri);
	announceIdentity();
}

QString AccountModel::dialPlanAsString(const std::shared_ptr<vantrope::DialPlan> &dialPlan) {
	if (!dialPlan) return {};
	return StringConversion::cppStringToQString(dialPlan->getFlag() + " " + dialPlan->getCountry() + " | +" +
	                                            dialPlan->getCountryCallingCode());
}

void AccountModel::setDialPlan(int index) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	std::string prefix, country;
	if (index != -1) {
		const auto plans = vantrope::Factory::get()->getDialPlans();
		// Only a position of the factory's list means a dial plan.
		if (index < 0 || index >= static_cast<int>(plans.size())) {
			qCWarning(lcAccount).noquote() << log("No dial plan at position") << index;
			return;
		}
		const auto plan = *std::next(plans.begin(), index);
		prefix = plan->getCountryCallingCode();
		country = plan->getIsoCountryCode();
	}
	if (changeParams([&](vantrope::AccountParams &clone) {
		    clone.setInternationalPrefix(prefix);
		    clone.setInternationalPrefixIsoCountryCode(country);
	    }))
		emit dialPlanChanged(index);
}

//--------------------------------------------------------------------------------------------------
// Default account and removal

void AccountModel::setDefault() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	if (auto core = CoreModel::getInstance()->getCore()) core->setDefaultAccount(mMonitor);
}

void AccountModel::onDefaultAccountChanged() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto core = CoreModel::getInstance()->getCore();
	const auto defaultAccount = core ? core->getDefaultAccount() : nullptr;
	emit defaultAccountChanged(defaultAccount && defaultAccount == mMonitor);
}

void AccountModel::removeAccount(bool withData) {
	auto core = CoreModel::getInstance()->getCore();
	const auto current = params();
	const auto identity = current ? current->getIdentityAddress() : nullptr;
	qCInfo(lcAccount).noquote() << log("Removing account [%1]")
	                                   .arg(identity ? StringConversion::cppStringToQString(identity->asString())
	                                                 : "Null");
	// The credentials the account uses now are the ones that go with it: by the time the
	// removal completes, an entry found for the same user may belong to a newer account.
	if (!mRemovalRequested && mMonitor) mRemovalAuthInfo = mMonitor->findAuthInfo();
	mRemovalRequested = true;
	if (!mMonitor || !core) return;
	if (withData)
		core->removeAccountWithData(mMonitor);
	else
		core->removeAccount(mMonitor);
}

void AccountModel::onAccountRemoved(const std::shared_ptr<vantrope::Account> &account) {
	if (!mRemovalRequested || !mMonitor || account != mMonitor) return;
	if (mMonitor->getState() != vantrope::RegistrationState::None) return;
	qCInfo(lcAccount).noquote() << log("Disabled account removed");
	completeRemoval("Removing authinfo for disabled account");
}

void AccountModel::completeRemoval(const char *authInfoMessage) {
	// The library may report the end twice (a final state, then the removal): once is enough.
	if (mRemovalCompleted) return;
	mRemovalCompleted = true;
	auto core = CoreModel::getInstance()->getCore();
	const auto authInfo = std::exchange(mRemovalAuthInfo, nullptr);
	const auto entries = core ? core->getAuthInfoList() : std::list<std::shared_ptr<const vantrope::AuthInfo>>();
	if (authInfo && std::find(entries.begin(), entries.end(), authInfo) != entries.end()) {
		qCInfo(lcAccount).noquote() << log(authInfoMessage);
		core->removeAuthInfo(authInfo);
	}
	removeUserData(mMonitor);
	emit removed();
}

//--------------------------------------------------------------------------------------------------
// Account listener

void AccountModel::onRegistrationStateChanged(const std::shared_ptr<vantrope::Account> &account,
                                              vantrope::RegistrationState state, const std::string &message) {
	const bool gone = state == vantrope::RegistrationState::Cleared || state == vantrope::RegistrationState::None;
	if (mRemovalRequested && gone) {
		qCInfo(lcAccount).noquote() << log("Account removed on state [%1]").arg(static_cast<int>(state));
		completeRemoval("Removing authinfo");
	} else if (state == vantrope::RegistrationState::Ok) {
		refreshUnreadNotifications();
	}
	emit registrationStateChanged(account, state, message);
}

void AccountModel::onConferenceInformationUpdated(const std::shared_ptr<vantrope::Account> &account,
                                                  const std::list<std::shared_ptr<vantrope::ConferenceInfo>> &infos) {
	emit conferenceInformationUpdated(account, infos);
}

//--------------------------------------------------------------------------------------------------
// Voicemail records

std::shared_ptr<AccountUserData> AccountModel::getUserData(const std::shared_ptr<vantrope::Account> &account) {
	Thread::checkSipThread(QStringLiteral("[AccountModel]: %1").arg(Q_FUNC_INFO));
	return sUserData.value(account);
}

void AccountModel::setUserData(const std::shared_ptr<vantrope::Account> &account,
                               std::shared_ptr<AccountUserData> &data) {
	Thread::checkSipThread(QStringLiteral("[AccountModel]: %1").arg(Q_FUNC_INFO));
	sUserData.insert(account, data);
}

void AccountModel::removeUserData(const std::shared_ptr<vantrope::Account> &account) {
	Thread::checkSipThread(QStringLiteral("[AccountModel]: %1").arg(Q_FUNC_INFO));
	sUserData.remove(account);
}
