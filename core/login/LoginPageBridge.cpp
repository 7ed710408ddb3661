#include "core/login/LoginPageBridge.h"

#include "core/login/LoginPage.h"
#include "model/account/AccountManager.h"
#include "model/core/SipJobs.h"

#include <QPointer>

namespace {
// GUI thread, for a page that went before it kept the manager: the SIP thread gives the attempt up,
// unless its account has registered, and lets the manager go.
void giveUp(const QPointer<AccountManager> &manager, const std::shared_ptr<LoginAttempt> &attempt) {
	SipJobs::post([manager, attempt]() {
		if (cancelAttempt(attempt) && manager) manager->cancelLogin();
		if (manager) manager->deleteLater();
	});
}
} // namespace

bool LoginPageBridge::isEndState(vantrope::RegistrationState state) {
	return state == vantrope::RegistrationState::None || state == vantrope::RegistrationState::Ok ||
	       state == vantrope::RegistrationState::Cleared || state == vantrope::RegistrationState::Failed;
}

void LoginPageBridge::runLogin(const GuiHandle<LoginPage> &page, const std::shared_ptr<LoginAttempt> &attempt,
                               quint64 number, const Form &form) {
	// A page that went cancelled its attempt as it went.
	if (attempt->get() == LoginAttempt::Cancelled) return;
	auto *created = new AccountManager();
	QPointer<AccountManager> manager(created);
	// Its end reported, the manager has nothing left to do.
	QObject::connect(created, &AccountManager::registrationStateChanged, created,
	                 [manager](vantrope::RegistrationState state, vantrope::Reason, const QString &) {
		                 if (isEndState(state) && manager) manager->deleteLater();
	                 });
	if (attempt->get() == LoginAttempt::Cancelled) {
		created->deleteLater();
		return;
	}
	// Kept by the page before any step of the attempt reaches it.
	page.post([manager, number](LoginPage &shown) { shown.storeManager(manager, number); },
	          [manager, attempt]() { giveUp(manager, attempt); });
	QObject::connect(
	    created, &AccountManager::registrationStateChanged, created,
	    [page, number](vantrope::RegistrationState state, vantrope::Reason reason, const QString &message) {
		    page.post([number, state, reason, message](LoginPage &shown) {
			    shown.onRegistrationStateChanged(number, state, reason, message);
		    });
	    });
	QString error;
	const bool started = created->login(form.username, form.password, form.displayName, form.domain, form.transport,
	                                    &error, form.registrarUri, form.outboundProxyAddress, form.connectionId,
	                                    attempt, form.automaticTransport);
	if (started) {
		// Given up while the sign-in ran.
		if (attempt->get() == LoginAttempt::Cancelled) {
			created->cancelLogin();
			created->deleteLater();
		}
		return;
	}
	created->cancelLogin();
	created->deleteLater();
	page.post([number, error](LoginPage &shown) { shown.onLoginRefused(number, error); });
}
