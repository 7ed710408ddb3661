#include "core/register/RegisterPage.h"

#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "model/account/AccountManager.h"
#include "model/core/CoreModel.h"
#include "vantrope/DialPlan.h"

#include <memory>

DEFINE_ABSTRACT_OBJECT(RegisterPage)

// Several outcomes of one request may be queued here at once (each refused
// field, then the failure): the manager is deleted once, by the first of them.
struct RegisterPage::Flow {
	explicit Flow(AccountManager *manager) : manager(manager) {}
	void end() {
		if (manager) manager->deleteLater();
		manager = nullptr;
	}
	AccountManager *manager;
	// A refused field or an unavailable SMS validation keeps the token for a corrected
	// attempt; a refusal of the token itself does not.
	bool keepToken = false;
	bool tokenRefused = false;
};

RegisterPage::RegisterPage(QObject *parent) : QObject(parent) {
	Thread::checkMainThread(getClassName());
}

RegisterPage::~RegisterPage() {
	Thread::checkMainThread("~" + getClassName());
}

QString RegisterPage::tokenFor(const QString &address) {
	std::lock_guard<std::mutex> lock(mTokenMutex);
	return address == mTokenAddress ? mToken : QString();
}

void RegisterPage::storeToken(const QString &address, const QString &token) {
	std::lock_guard<std::mutex> lock(mTokenMutex);
	mTokenAddress = address;
	mToken = token;
}

void RegisterPage::registerNewAccount(const QString &username, const QString &password, const QString &email,
                                      const QString &countryCallingCode, const QString &phoneNumber) {
	QObject *target = CoreModel::getInstance().get();
	QMetaObject::invokeMethod(target, ThreadSanitizer::handOver(target, [=, this]() {
		                          startRegistration(username, password, email, countryCallingCode, phoneNumber);
	                          }));
}

void RegisterPage::startRegistration(const QString &username, const QString &password, const QString &email,
                                     const QString &countryCallingCode, const QString &phoneNumber) {
	const bool withEmail = !email.isEmpty();
	QString address = email;
	if (!withEmail) {
		const auto plan = vantrope::DialPlan::byCcc(StringConversion::qStringToCppString(countryCallingCode));
		address = plan ? StringConversion::cppStringToQString(
		                     plan->formatPhoneNumber(StringConversion::qStringToCppString(phoneNumber), false))
		               : QString();
		// Without a country, or with a text that is no number, nothing is sent: the
		// account would be created before the number is refused.
		if (address.isEmpty()) {
			const QString error = tr("assistant_register_phone_number_invalid");
			QMetaObject::invokeMethod(this, ThreadSanitizer::handOver(this, [this, error]() {
				                          emit errorInField("phone", error);
				                          emit registerNewAccountFailed(error);
			                          }));
			return;
		}
	}
	auto *manager = new AccountManager();
	auto flow = std::make_shared<Flow>(manager);
	const auto onPage = [this](auto handler) { return ThreadSanitizer::handOver(this, std::move(handler)); };
	connect(manager, &AccountManager::newAccountCreationSucceed, this,
	        onPage([this, flow, withEmail, address](QString sipAddress, AccountManager::RegisterType, QString) {
		        emit newAccountCreationSucceed(withEmail, address, sipAddress);
		        flow->end();
	        }));
	connect(manager, &AccountManager::registerNewAccountFailed, this, onPage([this, flow](QString error) {
		        if (!flow->keepToken || flow->tokenRefused) storeToken({}, {});
		        emit registerNewAccountFailed(error);
		        flow->end();
	        }));
	connect(manager, &AccountManager::errorInField, this, onPage([this, flow](QString field, QString error) {
		        flow->keepToken = true;
		        flow->tokenRefused = flow->tokenRefused || field == "token";
		        emit errorInField(field, error);
		        flow->end();
	        }));
	connect(manager, &AccountManager::phoneNumberValidationNotAvailable, this, onPage([this, flow]() {
		        flow->keepToken = true;
		        emit phoneNumberValidationNotAvailable();
		        flow->end();
	        }));
	connect(manager, &AccountManager::tokenConversionSucceed, this, onPage([this, address](QString token) {
		        storeToken(address, token);
		        emit tokenConversionSucceed();
	        }));
	manager->registerNewAccount(username, password, withEmail ? AccountManager::Email : AccountManager::Phone, address,
	                            tokenFor(address));
}

void RegisterPage::linkNewAccountUsingCode(const QString &code, bool registerWithEmail,
                                           const QString &sipIdentityAddress) {
	QObject *target = CoreModel::getInstance().get();
	QMetaObject::invokeMethod(target, ThreadSanitizer::handOver(target, [=, this]() {
		                          startLinking(code, registerWithEmail, sipIdentityAddress);
	                          }));
}

void RegisterPage::startLinking(const QString &code, bool registerWithEmail, const QString &sipIdentityAddress) {
	auto *manager = new AccountManager();
	auto flow = std::make_shared<Flow>(manager);
	const auto onPage = [this](auto handler) { return ThreadSanitizer::handOver(this, std::move(handler)); };
	connect(manager, &AccountManager::linkingNewAccountWithCodeSucceed, this, onPage([this, flow]() {
		        storeToken({}, {});
		        emit linkingNewAccountWithCodeSucceed();
		        flow->end();
	        }));
	connect(manager, &AccountManager::linkingNewAccountWithCodeFailed, this, onPage([this, flow](QString error) {
		        emit linkingNewAccountWithCodeFailed(error);
		        flow->end();
	        }));
	manager->linkNewAccountUsingCode(code, registerWithEmail ? AccountManager::Email : AccountManager::Phone,
	                                 sipIdentityAddress);
}
