#pragma once

#include "base/abstract/AbstractObject.h"
#include "model/account/LoginAttempt.h"
#include "model/account/PendingAuthInfo.h"
#include "model/account/PendingProfile.h"
#include "vantrope/Enums.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <memory>
#include <string>

class AccountManagerServicesModel;
class AccountModel;
namespace vantrope {
class AccountManagerServicesRequest;
class Dictionary;
} // namespace vantrope

namespace vantrope {
class Account;
class Address;
} // namespace vantrope

// The SIP-thread worker of one request: a sign-in with a SIP account
// (AccountManager.cpp, its server addresses in AccountManagerAddresses.cpp), or
// one account creation or linking on the provider's account-manager service
// (AccountManagerRegistration.cpp). Created per request by its page, which
// deletes it when the request ends.
class AccountManager : public QObject, public AbstractObject {
	Q_OBJECT
	DECLARE_ABSTRACT_OBJECT
public:
	// The three addresses a sign-in builds from the form.
	struct ServerAddresses {
		std::shared_ptr<vantrope::Address> server;
		std::shared_ptr<vantrope::Address> registrar;     // null: none typed
		std::shared_ptr<vantrope::Address> outboundProxy; // null: none typed
		bool valid = false;
	};

	static constexpr const char *kAppProfile = "use-app-sip-account.rc";
	static constexpr const char *kOtherProfile = "use-other-sip-account.rc";

	explicit AccountManager(QObject *parent = nullptr);
	~AccountManager() override;

	// Sign-in. True when the account is added and registering; false when refused
	// at once, with the reason in `errorMessage` (left untouched when the attempt
	// was already cancelled or the manager already serves a sign-in).
	bool login(QString username, QString password, QString displayName, QString domain,
	           vantrope::TransportType transportType, QString *errorMessage, QString registrarUri = QString(),
	           QString outboundProxyAddress = QString(), QString connectionId = QString(),
	           std::shared_ptr<LoginAttempt> attempt = nullptr, bool automaticTransport = false);
	// Removes the account the sign-in added and undoes what it changed. Once is enough.
	void cancelLogin();
	// A new account, not yet added, whose parameters come from the compiled-in
	// profile `profile`; null when the profile cannot be loaded.
	std::shared_ptr<vantrope::Account> createAccount(const QString &profile);

	// One server text made a SIP address; null when refused (AccountManagerAddresses.cpp).
	static std::shared_ptr<vantrope::Address> interpretServerAddress(const QString &text,
	                                                                 vantrope::TransportType transport,
	                                                                 bool automaticTransport, bool secure);
	// The server, registrar and outbound proxy of a sign-in; `identity` takes the server's host.
	static ServerAddresses buildServerAddresses(const QString &domain, const QString &registrarUri,
	                                            const QString &outboundProxyAddress, vantrope::TransportType transport,
	                                            bool automaticTransport, std::shared_ptr<vantrope::Address> &identity);

signals:
	void registrationStateChanged(vantrope::RegistrationState state, vantrope::Reason reason,
	                              QString message = QString());

private:
	void onRegistrationStateChanged(const std::shared_ptr<vantrope::Account> &account,
	                                vantrope::RegistrationState state, const std::string &message);
	// Has the account of `model` removed; the model lets go of itself once that is done.
	void removeAccountOf(const std::shared_ptr<AccountModel> &model);
	// Undoes the sign-in's changes to the credentials and the configuration.
	void rollback();

	std::shared_ptr<AccountModel> mAccountModel;
	PendingAuthInfo mPendingAuthInfo;
	PendingProfile mPendingProfile;
	std::shared_ptr<LoginAttempt> mLoginAttempt;
	// The model whose removal was asked for: asked once.
	AccountModel *mRemoving = nullptr;

	// ---- Account creation and linking (AccountManagerRegistration.cpp) ----
	// Declarations of the creation and linking flow go between these two lines,
	// with their own access specifiers.
public:
	// How a new account is verified; every value but Email is handled as Phone.
	enum RegisterType { Phone = 0, Email = 1 };
	Q_ENUM(RegisterType)

	// The service is asked for the creation token this often while the user is in the browser.
	static constexpr int kTokenPollIntervalMs = 2000;
	// After this the browser step is given up: an abandoned one must not poll the service for ever.
	static constexpr int kBrowserStepTimeoutMs = 5 * 60 * 1000;

	// Creates an account; with a token from an earlier attempt, without the browser step.
	void registerNewAccount(const QString &username, const QString &password, RegisterType registerType,
	                        const QString &registerAddress, QString token);
	// Sends the code the user received for the new account `sipAddress`.
	void linkNewAccountUsingCode(const QString &code, RegisterType registerType, const QString &sipAddress);
	void setBrowserStepTimeout(int milliseconds) { mBrowserStepTimeoutMs = milliseconds; }
	// The polling of every browser step started from now on, in any manager: the pages make their
	// own managers, and a test against a local service need not wait seconds between polls.
	static void setTokenPollInterval(int milliseconds) { sTokenPollIntervalMs = milliseconds; }

signals:
	void newAccountCreationSucceed(QString sipAddress, AccountManager::RegisterType registerType,
	                               QString registerAddress);
	void registerNewAccountFailed(QString error);
	void tokenConversionSucceed(QString convertedToken);
	void errorInField(QString field, QString error);
	void linkingNewAccountWithCodeSucceed();
	void linkingNewAccountWithCodeFailed(QString error);
	void phoneNumberValidationNotAvailable();

private:
	// What a creation was started with, for the steps after the browser.
	struct Registration {
		QString username;
		QString password;
		RegisterType registerType = Phone;
		QString registerAddress;
	};
	using ServicesRequest = std::shared_ptr<const vantrope::AccountManagerServicesRequest>;

	void createServicesModel();
	void onRequestSuccessful(const ServicesRequest &request, const std::string &data, const Registration &registration);
	void onRequestError(const ServicesRequest &request, int statusCode, const std::string &errorMessage,
	                    const std::shared_ptr<const vantrope::Dictionary> &parameterErrors);
	void onRequestTokenReceived(const QString &validationAddress);
	void onAccountCreated(const QString &sipAddress, const Registration &registration);
	void onBrowserStepTimeout();
	void onLinkingSuccessful(const ServicesRequest &request, const std::string &data);
	void onLinkingError(const ServicesRequest &request, const std::string &errorMessage);

	std::shared_ptr<AccountManagerServicesModel> mServicesModel;
	QTimer mPollTimer;
	QTimer mBrowserStepDeadline;
	int mBrowserStepTimeoutMs = kBrowserStepTimeoutMs;
	static inline std::atomic<int> sTokenPollIntervalMs = kTokenPollIntervalMs;
	// The new account's address, until its linking code was sent.
	QString mCreatedSipAddress;

	// ---- End of account creation and linking ----
};
