#include "core/login/LoginPageBridge.h"

#include "core/login/LoginPage.h"
#include "model/account/AccountManager.h"

bool LoginPageBridge::isEndState(vantrope::RegistrationState state) {
	return state == vantrope::RegistrationState::None || state == vantrope::RegistrationState::Ok ||
	       state == vantrope::RegistrationState::Cleared || state == vantrope::RegistrationState::Failed;
}

void LoginPageBridge::runLogin(const QPointer<LoginPage> &page, const std::shared_ptr<LoginAttempt> &attempt,
                               quint64 number, const Form &form) {
	if (!page || attempt->get() == LoginAttempt::Cancelled) return;
	auto *created = new AccountManager();
	QPointer<AccountManager> manager(created);
	// The page going away gives the attempt up, unless its account has registered.
	QObject::connect(page.data(), &QObject::destroyed, created, [manager, attempt]() {
		if (cancelAttempt(attempt) && manager) manager->cancelLogin();
		if (manager) manager->deleteLater();
	});
	// Its end reported, the manager has nothing left to do.
	QObject::connect(created, &AccountManager::registrationStateChanged, created,
	                 [manager](vantrope::RegistrationState state, vantrope::Reason, const QString &) {
		                 if (isEndState(state) && manager) manager->deleteLater();
	                 });
	if (!page || attempt->get() == LoginAttempt::Cancelled) {
		created->deleteLater();
		return;
	}
	QMetaObject::invokeMethod(
	    page.data(),
	    [page, manager, number]() {
		    if (page) page->storeManager(manager, number);
	    },
	    Qt::QueuedConnection);
	QObject::connect(
	    created, &AccountManager::registrationStateChanged, page.data(),
	    [page, number](vantrope::RegistrationState state, vantrope::Reason reason, const QString &message) {
		    if (page) page->onRegistrationStateChanged(number, state, reason, message);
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
	if (page) {
		QMetaObject::invokeMethod(
		    page.data(),
		    [page, number, error]() {
			    if (page) page->onLoginRefused(number, error);
		    },
		    Qt::QueuedConnection);
	}
}
