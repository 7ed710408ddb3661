#include "core/register/RegisterPageBridge.h"

#include "base/StringConversion.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/register/RegisterPage.h"
#include "model/account/AccountManager.h"
#include "vantrope/DialPlan.h"

#include <memory>

namespace {
// Several outcomes of one request may be queued for the page at once (each refused field, then the
// failure): the manager is deleted once, by the first of them.
struct Flow {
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

// A handler of the manager's outcomes, run in the page's thread while the page lives.
template <class Handler> auto onPage(RegisterPage *page, Handler handler) {
	return ThreadSanitizer::handOver(page, std::move(handler));
}
} // namespace

void RegisterPageBridge::startRegistration(const QPointer<RegisterPage> &page, const Registration &request) {
	if (!page) return;
	const bool withEmail = !request.email.isEmpty();
	QString address = request.email;
	if (!withEmail) {
		const auto plan = vantrope::DialPlan::byCcc(StringConversion::qStringToCppString(request.countryCallingCode));
		address = plan ? StringConversion::cppStringToQString(
		                     plan->formatPhoneNumber(StringConversion::qStringToCppString(request.phoneNumber), false))
		               : QString();
		// Without a country, or with a text that is no number, nothing is sent: the
		// account would be created before the number is refused.
		if (address.isEmpty()) {
			const QString error = RegisterPage::tr("assistant_register_phone_number_invalid");
			QMetaObject::invokeMethod(page, onPage(page, [page, error]() {
				                          if (!page) return;
				                          emit page->errorInField("phone", error);
				                          emit page->registerNewAccountFailed(error);
			                          }));
			return;
		}
	}
	auto *manager = new AccountManager();
	auto flow = std::make_shared<Flow>(manager);
	RegisterPage *target = page.data();
	QObject::connect(
	    manager, &AccountManager::newAccountCreationSucceed, target,
	    onPage(target, [target, flow, withEmail, address](QString sipAddress, AccountManager::RegisterType, QString) {
		    emit target->newAccountCreationSucceed(withEmail, address, sipAddress);
		    flow->end();
	    }));
	QObject::connect(manager, &AccountManager::registerNewAccountFailed, target,
	                 onPage(target, [target, flow](QString error) {
		                 if (!flow->keepToken || flow->tokenRefused) target->storeToken({}, {});
		                 emit target->registerNewAccountFailed(error);
		                 flow->end();
	                 }));
	QObject::connect(manager, &AccountManager::errorInField, target,
	                 onPage(target, [target, flow](QString field, QString error) {
		                 flow->keepToken = true;
		                 flow->tokenRefused = flow->tokenRefused || field == "token";
		                 emit target->errorInField(field, error);
		                 flow->end();
	                 }));
	QObject::connect(manager, &AccountManager::phoneNumberValidationNotAvailable, target,
	                 onPage(target, [target, flow]() {
		                 flow->keepToken = true;
		                 emit target->phoneNumberValidationNotAvailable();
		                 flow->end();
	                 }));
	QObject::connect(manager, &AccountManager::tokenConversionSucceed, target,
	                 onPage(target, [target, address](QString token) {
		                 target->storeToken(address, token);
		                 emit target->tokenConversionSucceed();
	                 }));
	manager->registerNewAccount(request.username, request.password,
	                            withEmail ? AccountManager::Email : AccountManager::Phone, address,
	                            address == request.tokenAddress ? request.token : QString());
}

void RegisterPageBridge::startLinking(const QPointer<RegisterPage> &page, const QString &code, bool registerWithEmail,
                                      const QString &sipIdentityAddress) {
	if (!page) return;
	auto *manager = new AccountManager();
	auto flow = std::make_shared<Flow>(manager);
	RegisterPage *target = page.data();
	QObject::connect(manager, &AccountManager::linkingNewAccountWithCodeSucceed, target,
	                 onPage(target, [target, flow]() {
		                 target->storeToken({}, {});
		                 emit target->linkingNewAccountWithCodeSucceed();
		                 flow->end();
	                 }));
	QObject::connect(manager, &AccountManager::linkingNewAccountWithCodeFailed, target,
	                 onPage(target, [target, flow](QString error) {
		                 emit target->linkingNewAccountWithCodeFailed(error);
		                 flow->end();
	                 }));
	manager->linkNewAccountUsingCode(code, registerWithEmail ? AccountManager::Email : AccountManager::Phone,
	                                 sipIdentityAddress);
}
