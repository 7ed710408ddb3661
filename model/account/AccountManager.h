#pragma once

#include "app/abstract/AbstractObject.h"
#include "vantrope/Enums.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <string>

class AccountManagerServicesModel;
class AccountModel;
namespace vantrope {
class AccountManagerServicesRequest;
class Dictionary;
} // namespace vantrope

// The SIP-thread worker of one request: a sign-in with a SIP account
// (AccountManager.cpp), or one account creation or linking on the provider's
// account-manager service (AccountManagerRegistration.cpp). Created per request
// by its page, which deletes it when the request ends.
class AccountManager : public QObject, public AbstractObject {
	Q_OBJECT
	DECLARE_ABSTRACT_OBJECT
public:
	explicit AccountManager(QObject *parent = nullptr);
	~AccountManager() override;

signals:
	void registrationStateChanged(vantrope::RegistrationState state, vantrope::Reason reason,
	                              QString message = QString());

private:
	std::shared_ptr<AccountModel> mAccountModel;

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
	// The new account's address, until its linking code was sent.
	QString mCreatedSipAddress;

	// ---- End of account creation and linking ----
};
