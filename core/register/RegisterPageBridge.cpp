#include "core/register/RegisterPageBridge.h"

#include "base/StringConversion.h"
#include "core/register/RegisterPage.h"
#include "model/account/AccountManager.h"
#include "vantrope/DialPlan.h"

#include <memory>

namespace {
// Several outcomes of one request may be queued for the page at once (each refused field, then the
// failure): the manager is deleted once, by the first of them. GUI thread.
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

// Each outcome of `manager`, heard where it emits, becomes a job of the page: `handler` is handed the
// page in its thread, with the outcome's values.
template <class Signal, class Handler>
void toPage(AccountManager *manager, Signal signal, const GuiHandle<RegisterPage> &page, Handler handler) {
	QObject::connect(manager, signal, manager, [page, handler](const auto &...values) {
		page.post([handler, values...](RegisterPage &target) mutable { handler(target, values...); });
	});
}
} // namespace

void RegisterPageBridge::startRegistration(const GuiHandle<RegisterPage> &page, const Registration &request) {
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
			page.post([error](RegisterPage &target) {
				emit target.errorInField("phone", error);
				emit target.registerNewAccountFailed(error);
			});
			return;
		}
	}
	auto *manager = new AccountManager();
	auto flow = std::make_shared<Flow>(manager);
	toPage(manager, &AccountManager::newAccountCreationSucceed, page,
	       [flow, withEmail, address](RegisterPage &target, const QString &sipAddress, AccountManager::RegisterType,
	                                  const QString &) {
		       emit target.newAccountCreationSucceed(withEmail, address, sipAddress);
		       flow->end();
	       });
	toPage(manager, &AccountManager::registerNewAccountFailed, page,
	       [flow](RegisterPage &target, const QString &error) {
		       if (!flow->keepToken || flow->tokenRefused) target.storeToken({}, {});
		       emit target.registerNewAccountFailed(error);
		       flow->end();
	       });
	toPage(manager, &AccountManager::errorInField, page,
	       [flow](RegisterPage &target, const QString &field, const QString &error) {
		       flow->keepToken = true;
		       flow->tokenRefused = flow->tokenRefused || field == "token";
		       emit target.errorInField(field, error);
		       flow->end();
	       });
	toPage(manager, &AccountManager::phoneNumberValidationNotAvailable, page, [flow](RegisterPage &target) {
		flow->keepToken = true;
		emit target.phoneNumberValidationNotAvailable();
		flow->end();
	});
	toPage(manager, &AccountManager::tokenConversionSucceed, page,
	       [address](RegisterPage &target, const QString &token) {
		       target.storeToken(address, token);
		       emit target.tokenConversionSucceed();
	       });
	manager->registerNewAccount(request.username, request.password,
	                            withEmail ? AccountManager::Email : AccountManager::Phone, address,
	                            address == request.tokenAddress ? request.token : QString());
}

void RegisterPageBridge::startLinking(const GuiHandle<RegisterPage> &page, const QString &code, bool registerWithEmail,
                                      const QString &sipIdentityAddress) {
	auto *manager = new AccountManager();
	auto flow = std::make_shared<Flow>(manager);
	toPage(manager, &AccountManager::linkingNewAccountWithCodeSucceed, page, [flow](RegisterPage &target) {
		target.storeToken({}, {});
		emit target.linkingNewAccountWithCodeSucceed();
		flow->end();
	});
	toPage(manager, &AccountManager::linkingNewAccountWithCodeFailed, page,
	       [flow](RegisterPage &target, const QString &error) {
		       emit target.linkingNewAccountWithCodeFailed(error);
		       flow->end();
	       });
	manager->linkNewAccountUsingCode(code, registerWithEmail ? AccountManager::Email : AccountManager::Phone,
	                                 sipIdentityAddress);
}
