#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"
#include "model/account/AccountUserData.h"
#include "model/listener/Listener.h"
#include "vantrope/Account.h"
#include "vantrope/Enums.h"

#include <QMap>
#include <QString>
#include <functional>
#include <list>
#include <memory>
#include <string>

namespace vantrope {
class AccountParams;
class AuthInfo;
class ChatRoom;
class ConferenceInfo;
class Core;
class DialPlan;
class MessageWaitingIndication;
} // namespace vantrope

// One account of the SIP library, in the SIP thread: reads its parameters,
// changes them on a clone handed back to the account, relays its events as
// signals, and removes it. Presence, notifications and voicemail are in
// AccountModelPresence.cpp.
class AccountModel : public Listener<vantrope::Account, vantrope::AccountListener>,
                     public vantrope::AccountListener,
                     public AbstractObject {
	Q_OBJECT
public:
	explicit AccountModel(const std::shared_ptr<vantrope::Account> &account, QObject *parent = nullptr);
	~AccountModel() override;

	std::shared_ptr<vantrope::Account> getAccount() const { return mMonitor; }

	// Account listener.
	void onRegistrationStateChanged(const std::shared_ptr<vantrope::Account> &account,
	                                vantrope::RegistrationState state, const std::string &message) override;
	void
	onMessageWaitingIndicationChanged(const std::shared_ptr<vantrope::Account> &account,
	                                  const std::shared_ptr<const vantrope::MessageWaitingIndication> &mwi) override;
	void onConferenceInformationUpdated(const std::shared_ptr<vantrope::Account> &account,
	                                    const std::list<std::shared_ptr<vantrope::ConferenceInfo>> &infos) override;

	// Reads. Addresses are given whole, parameters included, so that what is read
	// back and written again keeps its transport.
	QString getServerAddress() const;
	vantrope::TransportType getTransport() const;
	QString getOutboundProxyUri() const;
	bool getOutboundProxyEnabled() const;
	QString getStunServer() const;
	bool getIceEnabled() const;
	bool getAvpfEnabled() const;
	bool getBundleModeEnabled() const;
	int getExpire() const;
	QString getConferenceFactoryAddress() const;
	QString getAudioVideoConferenceFactoryAddress() const;
	QString getVexaServerUrl() const;
	QString getCcmpServerUrl() const;
	QString getMwiServerAddress() const;
	QString getVoicemailAddress() const;
	int getMissedCallsCount() const;
	int getUnreadMessagesCount() const;
	std::list<std::shared_ptr<vantrope::ChatRoom>> getChatRooms() const;
	// "ui_" and the identity: the section of the account's interface settings.
	std::string getConfigAccountUiSection() const;

	// Changes.
	void setConferenceFactoryAddress(QString value);
	void setAudioVideoConferenceFactoryAddress(QString value);
	void setVoicemailAddress(QString value);
	void setMwiServerAddress(QString value);
	void setRegistrarUri(QString value);
	void setOutboundProxyUri(QString value);
	void setTransport(vantrope::TransportType transport, bool apply);
	void setStunServer(QString value);
	void setIceEnabled(bool value);
	void setAvpfEnabled(bool value);
	void setBundleModeEnabled(bool value);
	void setExpire(int value);
	void setCcmpServerUrl(QString value);
	void setVexaServerUrl(QString value);
	void setRegisterEnabled(bool value);
	void setOutboundProxyEnabled(bool value);
	void setDisplayName(QString name);
	void setPictureUri(QString uri);
	// -1 clears the international prefix; any other index must be one of Factory::getDialPlans.
	void setDialPlan(int index);

	// Presence, notifications and voicemail (AccountModelPresence.cpp).
	void setPresence(VantropeEnums::Presence presence, bool userInitiated, bool resetToAuto, QString presenceNote);
	VantropeEnums::Presence getPresence() const;
	bool getNotificationsAllowed() const;
	void setNotificationsAllowed(bool value);
	bool forwardToVoicemailInDnd() const;
	int getVoicemailCount() const;
	bool getShowMwi() const;
	void refreshUnreadNotifications();
	void resetMissedCallsCount();

	// Actions.
	void setDefault();
	// Completes with `removed` once the library has let the account go.
	void removeAccount(bool withData);

	static QString dialPlanAsString(const std::shared_ptr<vantrope::DialPlan> &dialPlan);

	// The voicemail record of every account of the process, SIP thread only.
	static std::shared_ptr<AccountUserData> getUserData(const std::shared_ptr<vantrope::Account> &account);
	static void setUserData(const std::shared_ptr<vantrope::Account> &account, std::shared_ptr<AccountUserData> &data);
	static void removeUserData(const std::shared_ptr<vantrope::Account> &account);

signals:
	void registrationStateChanged(std::shared_ptr<vantrope::Account> account, vantrope::RegistrationState state,
	                              std::string message);
	void conferenceInformationUpdated(std::shared_ptr<vantrope::Account> account,
	                                  std::list<std::shared_ptr<vantrope::ConferenceInfo>> infos);
	void defaultAccountChanged(bool isDefault);
	void pictureUriChanged(QString uri);
	void unreadNotificationsChanged(int unreadMessagesCount, int unreadCallsCount);
	void displayNameChanged(QString displayName);
	void dialPlanChanged(int index);
	void registerEnabledChanged(bool enabled);
	void notificationsAllowedChanged(bool value);
	void mwiServerAddressChanged(QString value);
	void transportChanged(vantrope::TransportType value);
	void registrarUriChanged(QString value);
	void outboundProxyUriChanged(QString value);
	void outboundProxyEnabledChanged(bool value);
	void stunServerChanged(QString value);
	void iceEnabledChanged(bool value);
	void avpfEnabledChanged(bool value);
	void bundleModeEnabledChanged(bool value);
	void expireChanged(int value);
	void conferenceFactoryAddressChanged(QString value);
	void audioVideoConferenceFactoryAddressChanged(QString value);
	void vexaServerUrlChanged(QString value);
	void removed();
	void voicemailCountChanged(int count);
	void showMwiChanged(bool show);
	void voicemailAddressChanged(QString value);
	void presenceChanged(VantropeEnums::Presence presence, bool userInitiated);
	void ccmpServerUrlChanged(QString value);
	void setValueFailed(QString errorMessage);

private:
	void onDefaultAccountChanged();
	void onAccountRemoved(const std::shared_ptr<vantrope::Account> &account);
	void completeRemoval(const char *authInfoMessage);

	std::shared_ptr<const vantrope::AccountParams> params() const;
	// `read` of the current parameters; `fallback` when the account has none.
	template <class Result, class Read> Result readParams(Read read, Result fallback = Result()) const {
		const auto current = params();
		return current ? read(*current) : fallback;
	}
	// Clones the parameters, lets `change` edit the clone and hands it to the account.
	// False, with a warning and setValueFailed, when the account refuses it.
	bool changeParams(const std::function<void(vantrope::AccountParams &)> &change);
	// An address setting the core interprets: empty clears it; a text that gives no address is refused.
	struct AddressSetting;
	void setInterpretedAddress(const AddressSetting &setting, const QString &value);
	std::shared_ptr<vantrope::NatPolicy> natPolicyOf(const vantrope::AccountParams &params) const;
	// The display name and the picture are announced again through the default account.
	void announceIdentity();

	bool mRemovalRequested = false;
	bool mRemovalCompleted = false;
	std::shared_ptr<const vantrope::AuthInfo> mRemovalAuthInfo;

	static QMap<std::shared_ptr<vantrope::Account>, std::shared_ptr<AccountUserData>> sUserData;

	DECLARE_ABSTRACT_OBJECT
};
