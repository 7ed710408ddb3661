/*
 * Hands each call of the form to the SIP thread as a job that carries copies of the arguments and
 * a handle to the page, not the page itself. The outcomes come back later as signals.
 */
#include "core/register/RegisterPage.h"

#include "base/thread/Thread.h"
#include "core/register/RegisterPageBridge.h"
#include "model/core/SipJobs.h"

DEFINE_ABSTRACT_OBJECT(RegisterPage)

RegisterPage::RegisterPage(QObject *parent) : QObject(parent) {
	Thread::checkMainThread(getClassName());
}

RegisterPage::~RegisterPage() {
	Thread::checkMainThread("~" + getClassName());
}

void RegisterPage::storeToken(const QString &address, const QString &token) {
	// Address and token are replaced together, as a token counts only for the address it was
	// obtained for.
	mTokenAddress = address;
	mToken = token;
}

void RegisterPage::registerNewAccount(const QString &username, const QString &password, const QString &email,
                                      const QString &countryCallingCode, const QString &phoneNumber) {
	// The stored token goes along whatever was typed: the bridge passes it on only if the new
	// address equals mTokenAddress.
	const RegisterPageBridge::Registration request{username,    password,      email, countryCallingCode,
	                                               phoneNumber, mTokenAddress, mToken};
	SipJobs::post(
	    [page = GuiHandle<RegisterPage>(this), request]() { RegisterPageBridge::startRegistration(page, request); });
}

void RegisterPage::linkNewAccountUsingCode(const QString &code, bool registerWithEmail,
                                           const QString &sipIdentityAddress) {
	SipJobs::post([page = GuiHandle<RegisterPage>(this), code, registerWithEmail, sipIdentityAddress]() {
		RegisterPageBridge::startLinking(page, code, registerWithEmail, sipIdentityAddress);
	});
}
