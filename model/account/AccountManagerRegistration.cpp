// Account creation and linking on the provider's account-manager service: a
// request token validated in the browser, the creation token polled until then,
// the account created, and a linking code sent and later checked.
#include "model/account/AccountManager.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "base/thread/makeQObject_ptr.h"
#include "model/account/AccountManagerServicesModel.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/AccountManagerServicesRequest.h"
#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Core.h"
#include "vantrope/Dictionary.h"
#include "vantrope/Factory.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
using RequestType = vantrope::AccountManagerServicesRequest::Type;

// The digest algorithm of the new account's stored credentials.
constexpr const char *kAlgorithm = "SHA-256";
} // namespace

// One services model serves both creation and linking on a manager. The callers connect the
// handlers, and each handler ignores the request types of the other flow.
void AccountManager::createServicesModel() {
	if (mServicesModel) return;
	mServicesModel = makeQObject_ptr<AccountManagerServicesModel>(
	    CoreModel::getInstance()->getCore()->createAccountManagerServices());
}

// Starts a chain in which one answer triggers the next request: request token, browser step with
// polling, creation token, account, linking code. The outcome comes through signals. Call it once
// per manager, because a second call would connect the handlers again and an answer would be
// handled twice.
void AccountManager::registerNewAccount(const QString &username, const QString &password, RegisterType registerType,
                                        const QString &registerAddress, QString token) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	createServicesModel();
	const Registration registration{username, password, registerType, registerAddress};
	connect(mServicesModel.get(), &AccountManagerServicesModel::requestSuccessfull, this,
	        [this, registration](const ServicesRequest &request, const std::string &data) {
		        onRequestSuccessful(request, data, registration);
	        });
	connect(mServicesModel.get(), &AccountManagerServicesModel::requestError, this, &AccountManager::onRequestError);
	// A token kept from an earlier attempt goes straight to account creation. It is announced
	// again so that a listener receives it on this path as on the browser one.
	if (!token.isEmpty()) {
		emit tokenConversionSucceed(token);
		mServicesModel->createAccountUsingToken(StringConversion::qStringToCppString(username),
		                                        StringConversion::qStringToCppString(password),
		                                        StringConversion::qStringToCppString(token), kAlgorithm);
		return;
	}
	mServicesModel->requestToken();
}

void AccountManager::onRequestSuccessful(const ServicesRequest &request, const std::string &data,
                                         const Registration &registration) {
	switch (request->getType()) {
	case RequestType::AccountCreationRequestToken:
		onRequestTokenReceived(StringConversion::cppStringToQString(data));
		break;
	case RequestType::AccountCreationTokenFromAccountCreationRequestToken:
		// The token is a credential: it is not logged.
		qCInfo(lcAccount).noquote() << log("request token conversion succeed");
		// Announced before it is used, so the page can hold on to it and pass it to
		// registerNewAccount if the creation fails.
		emit tokenConversionSucceed(StringConversion::cppStringToQString(data));
		// Both timers belong to the browser step. A deadline left running could fire during the
		// creation and report a failure for it.
		mPollTimer.stop();
		mBrowserStepDeadline.stop();
		mServicesModel->createAccountUsingToken(StringConversion::qStringToCppString(registration.username),
		                                        StringConversion::qStringToCppString(registration.password), data,
		                                        kAlgorithm);
		break;
	case RequestType::CreateAccountUsingToken:
		onAccountCreated(StringConversion::cppStringToQString(data), registration);
		break;
	case RequestType::SendEmailLinkingCodeByEmail:
	case RequestType::SendPhoneNumberLinkingCodeBySms:
		qCInfo(lcAccount).noquote() << log(request->getType() == RequestType::SendEmailLinkingCodeByEmail
		                                       ? "send email succeed, link account using code"
		                                       : "send phone number succeed, link account using code");
		// This reports that the code was sent, not that it was checked; linkNewAccountUsingCode
		// does that later. The address was stored by onAccountCreated and is cleared once it has
		// been passed on.
		emit newAccountCreationSucceed(mCreatedSipAddress, registration.registerType, registration.registerAddress);
		mCreatedSipAddress.clear();
		break;
	default:
		break;
	}
}

void AccountManager::onRequestTokenReceived(const QString &validationAddress) {
	// The address carries the request token: it is not logged.
	qCInfo(lcAccount).noquote() << log("request token succeed");
	// The library hands over https addresses only: the service cannot make the desktop open a file or a program.
	QDesktopServices::openUrl(QUrl(validationAddress, QUrl::TolerantMode));
	// The request token is what follows the last slash: an address ending in /validate/abc gives
	// abc. With no slash lastIndexOf returns -1 and the whole text is taken.
	const std::string requestToken =
	    StringConversion::qStringToCppString(validationAddress.mid(validationAddress.lastIndexOf('/') + 1));
	// Single shot, so polls do not overlap: onRequestError starts the timer again once the service
	// has answered that the user is not done.
	mPollTimer.setSingleShot(true);
	mPollTimer.setInterval(sTokenPollIntervalMs);
	connect(&mPollTimer, &QTimer::timeout, this,
	        [this, requestToken]() { mServicesModel->convertCreationRequestTokenIntoCreationToken(requestToken); });
	mPollTimer.start();
	mBrowserStepDeadline.setSingleShot(true);
	// The deadline runs from the opening of the browser and is not extended by polls. With the
	// defaults, 300000 ms against 2000 ms allows about 150 polls at most.
	mBrowserStepDeadline.setInterval(mBrowserStepTimeoutMs);
	connect(&mBrowserStepDeadline, &QTimer::timeout, this, &AccountManager::onBrowserStepTimeout);
	mBrowserStepDeadline.start();
}

// Ends the attempt for this manager: after the disconnect no answer from the services model
// reaches it, so a late poll answer cannot restart mPollTimer either.
void AccountManager::onBrowserStepTimeout() {
	qCInfo(lcAccount).noquote() << log("the browser step was not done in time, account creation given up");
	mPollTimer.stop();
	// A conversion under way must not go on to create the account.
	disconnect(mServicesModel.get(), nullptr, this, nullptr);
	emit registerNewAccountFailed(tr("assistant_register_browser_step_timeout"));
}

void AccountManager::onAccountCreated(const QString &sipAddress, const Registration &registration) {
	// Kept for the success signal, which is emitted when the linking code has been sent.
	mCreatedSipAddress = sipAddress;
	const auto address = ToolModel::interpretUrl(sipAddress);
	// The account already exists on the service here; this side gives up because the credentials
	// need the address's domain and the linking request needs the address.
	if (!address) {
		qCWarning(lcAccount).noquote() << log("the new account's address cannot be read:") << sipAddress;
		emit registerNewAccountFailed(tr("assistant_register_no_sip_address"));
		return;
	}
	const auto authInfo = vantrope::Factory::get()->createAuthInfo(
	    StringConversion::qStringToCppString(registration.username), "",
	    StringConversion::qStringToCppString(registration.password), "", "", address->getDomain());
	// Added to the core directly rather than through mPendingAuthInfo, so rollback does not take
	// these credentials back.
	CoreModel::getInstance()->getCore()->addAuthInfo(authInfo);
	const std::string registerAddress = StringConversion::qStringToCppString(registration.registerAddress);
	if (registration.registerType == Email) {
		qCInfo(lcAccount).noquote() << log("creation succeed, email verification") << registration.registerAddress;
		mServicesModel->linkEmailByEmail(address, registerAddress);
	} else {
		qCInfo(lcAccount).noquote() << log("creation succeed, sms verification") << registration.registerAddress;
		mServicesModel->linkPhoneNumberBySms(address, registerAddress);
	}
}

void AccountManager::onRequestError(const ServicesRequest &request, int statusCode, const std::string &errorMessage,
                                    const std::shared_ptr<const vantrope::Dictionary> &parameterErrors) {
	const QString message = StringConversion::cppStringToQString(errorMessage);
	// Each key names a field, and they share the message of the whole request: errors for username
	// and password give two errorInField signals with the same text. A null dictionary gives none.
	const auto fieldErrors = [this, &parameterErrors, &message]() {
		if (!parameterErrors) return;
		for (const auto &key : parameterErrors->getKeys())
			emit errorInField(StringConversion::cppStringToQString(key), message);
	};
	switch (request->getType()) {
	case RequestType::AccountCreationRequestToken:
		qCInfo(lcAccount).noquote() << log("error creating request token :") << message;
		emit registerNewAccountFailed(message);
		break;
	case RequestType::AccountCreationTokenFromAccountCreationRequestToken:
		qCInfo(lcAccount).noquote() << log("error converting token into creation token :") << message;
		// Without parameter errors the user is not done in the browser yet: ask again later.
		if (!parameterErrors) {
			// The connection and interval set in onRequestTokenReceived are still in place, so
			// starting the timer is enough for the next poll. The deadline keeps running.
			mPollTimer.start();
			break;
		}
		// Parameter errors are final: polling ends, and the deadline must not report a second
		// failure.
		mPollTimer.stop();
		mBrowserStepDeadline.stop();
		emit registerNewAccountFailed(message);
		break;
	case RequestType::CreateAccountUsingToken:
		qCInfo(lcAccount).noquote() << log("error creating account :") << message;
		fieldErrors();
		emit registerNewAccountFailed(message);
		break;
	// The account exists by now; what failed is sending the code. Listeners still get
	// registerNewAccountFailed.
	case RequestType::SendEmailLinkingCodeByEmail:
		qCInfo(lcAccount).noquote() << log("error sending code to email") << message;
		fieldErrors();
		emit registerNewAccountFailed(message);
		break;
	case RequestType::SendPhoneNumberLinkingCodeBySms:
		qCInfo(lcAccount).noquote() << log("error sending code to phone number") << message;
		// Status 422 is taken to mean that phone validation is not available. The specific signal
		// comes first, and the general failure still follows.
		if (statusCode == 422) emit phoneNumberValidationNotAvailable();
		fieldErrors();
		emit registerNewAccountFailed(message);
		break;
	default:
		break;
	}
}

//--------------------------------------------------------------------------------------------------
// Linking

void AccountManager::linkNewAccountUsingCode(const QString &code, RegisterType registerType,
                                             const QString &sipAddress) {
	// A text that is no address reaches the service as no account, and comes back as its refusal.
	const auto address = ToolModel::interpretUrl(sipAddress);
	// The manager need not be the one that created the account: the address comes as an argument,
	// and the model is created here if needed.
	createServicesModel();
	connect(mServicesModel.get(), &AccountManagerServicesModel::requestSuccessfull, this,
	        &AccountManager::onLinkingSuccessful);
	connect(mServicesModel.get(), &AccountManagerServicesModel::requestError, this,
	        [this](const ServicesRequest &request, int, const std::string &errorMessage,
	               const std::shared_ptr<const vantrope::Dictionary> &) { onLinkingError(request, errorMessage); });
	if (registerType == Email)
		mServicesModel->linkEmailToAccountUsingCode(address, StringConversion::qStringToCppString(code));
	else
		mServicesModel->linkPhoneNumberToAccountUsingCode(address, StringConversion::qStringToCppString(code));
}

void AccountManager::onLinkingSuccessful(const ServicesRequest &request, const std::string &data) {
	const auto type = request->getType();
	// On a manager that also ran the creation, the same model reports those requests here too;
	// they belong to onRequestSuccessful.
	if (type != RequestType::LinkEmailUsingCode && type != RequestType::LinkPhoneNumberUsingCode) return;
	qCInfo(lcAccount).noquote() << log(type == RequestType::LinkEmailUsingCode ? "link email to account succeed"
	                                                                           : "link phone number to account succeed")
	                            << StringConversion::cppStringToQString(data);
	emit linkingNewAccountWithCodeSucceed();
}

void AccountManager::onLinkingError(const ServicesRequest &request, const std::string &errorMessage) {
	const auto type = request->getType();
	// Creation errors are left to onRequestError, so one refusal is not reported as both.
	if (type != RequestType::LinkEmailUsingCode && type != RequestType::LinkPhoneNumberUsingCode) return;
	const QString message = StringConversion::cppStringToQString(errorMessage);
	qCInfo(lcAccount).noquote() << log(type == RequestType::LinkEmailUsingCode
	                                       ? "error linking email to account"
	                                       : "error linking phone number to account")
	                            << message;
	emit linkingNewAccountWithCodeFailed(message);
}
