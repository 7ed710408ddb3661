#include "app/ReauthenticationRelay.h"

#include "app/App.h"
#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "tool/request/CallbackHelper.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Core.h"

#include <QQuickWindow>

namespace {
// Whether the credentials asked for are those of one of the core's accounts: its own
// stored ones, or, for an account without any, its identity's user and domain.
bool isAccountCredential(const std::shared_ptr<vantrope::Core> &core,
                         const std::shared_ptr<const vantrope::AuthInfo> &authInfo) {
	for (const auto &account : core->getAccountList()) {
		if (!account) continue;
		if (const auto own = account->findAuthInfo()) {
			if (authInfo->isEqualButAlgorithms(own)) return true;
			continue;
		}
		const auto params = account->getParams();
		const auto identity = params ? params->getIdentityAddress() : nullptr;
		if (identity && identity->getUsername() == authInfo->getUsername() &&
		    identity->getDomain() == authInfo->getDomain())
			return true;
	}
	return false;
}
} // namespace

ReauthenticationRelay::ReauthenticationRelay(App &app) : mApp(app) {}

void ReauthenticationRelay::onAuthenticationRequested(const std::shared_ptr<vantrope::Core> &core,
                                                      const std::shared_ptr<vantrope::AuthInfo> &authInfo,
                                                      vantrope::AuthMethod method) {
	if (!authInfo || !core || !isAccountCredential(core, authInfo)) return;
	const QString username = StringConversion::cppStringToQString(authInfo->getUsername());
	const QString domain = StringConversion::cppStringToQString(authInfo->getDomain());
	mApp.getCoreModelConnection()->postToCore([this, core, authInfo, method, username, domain]() {
		promptReauthentication(core, authInfo, method, username, domain);
	});
}

void ReauthenticationRelay::promptReauthentication(const std::shared_ptr<vantrope::Core> &core,
                                                   const std::shared_ptr<vantrope::AuthInfo> &authInfo,
                                                   vantrope::AuthMethod method, const QString &username,
                                                   const QString &domain) {
	QQuickWindow *window = mApp.getMainWindow();
	if (!window) {
		// Asked again once there is a window to ask in: the accounts may have changed meanwhile.
		connect(
		    &mApp, &App::mainWindowChanged, this,
		    [this, core, authInfo, method]() {
			    mApp.getCoreModelConnection()->postToModel(
			        [this, core, authInfo, method]() { onAuthenticationRequested(core, authInfo, method); });
		    },
		    Qt::SingleShotConnection);
		return;
	}
	// Bearer requests are the OpenID Connect sign-in's.
	if (method != vantrope::AuthMethod::HttpDigest) return;
	qCInfo(lcApp).noquote() << mApp.log("Received HttpDigest");
	auto *callback = new CallbackHelper();
	connect(
	    callback, &CallbackHelper::cb, callback,
	    [this, core, authInfo](QVariant answer) {
		    mApp.getCoreModelConnection()->postToModel(
		        [this, core, authInfo, answer]() { reauthenticate(core, authInfo, answer); });
	    },
	    Qt::DirectConnection);
	QMetaObject::invokeMethod(window, "reauthenticateAccount", Qt::DirectConnection, Q_ARG(QVariant, username),
	                          Q_ARG(QVariant, domain), Q_ARG(QVariant, QVariant::fromValue<QObject *>(callback)));
}

void ReauthenticationRelay::reauthenticate(const std::shared_ptr<vantrope::Core> &core,
                                           const std::shared_ptr<vantrope::AuthInfo> &authInfo,
                                           const QVariant &answer) {
	const QString password = answer.toString();
	Thread::checkSipThread(QStringLiteral("[App] reauthenticate"));
	if (password.isEmpty()) {
		qCDebug(lcApp).noquote() << mApp.log("ERROR : empty password");
		return;
	}
	// The account may have gone while the user typed (a sign-in that failed removes its own):
	// credentials of no account are not stored.
	if (!isAccountCredential(core, authInfo)) return;
	qCDebug(lcApp).noquote()
	    << mApp.log("Reset password for %1").arg(StringConversion::cppStringToQString(authInfo->getUsername()));
	authInfo->setPassword(StringConversion::qStringToCppString(password));
	core->addAuthInfo(authInfo);
	core->refreshRegisters();
}
