// Re-authentication: when a server refuses the credentials of one of the
// accounts, the user is asked for the password again in the main window, and
// the accounts register anew with the answer.
#include "app/App.h"

#include "base/LogCategories.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "tool/Utils.h"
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

void App::onAuthenticationRequested(const std::shared_ptr<vantrope::Core> &core,
                                    const std::shared_ptr<vantrope::AuthInfo> &authInfo,
                                    vantrope::AuthMethod method) {
	if (!authInfo || !core || !isAccountCredential(core, authInfo)) return;
	const QString username = Utils::cppStringToQString(authInfo->getUsername());
	const QString domain = Utils::cppStringToQString(authInfo->getDomain());
	mCoreModelConnection->postToCore([this, core, authInfo, method, username, domain]() {
		promptReauthentication(core, authInfo, method, username, domain);
	});
}

void App::promptReauthentication(const std::shared_ptr<vantrope::Core> &core,
                                 const std::shared_ptr<vantrope::AuthInfo> &authInfo, vantrope::AuthMethod method,
                                 const QString &username, const QString &domain) {
	if (!mMainWindow) {
		// Asked again once there is a window to ask in: the accounts may have changed meanwhile.
		connect(
		    this, &App::mainWindowChanged, this,
		    [this, core, authInfo, method]() {
			    mCoreModelConnection->postToModel(
			        [this, core, authInfo, method]() { onAuthenticationRequested(core, authInfo, method); });
		    },
		    Qt::SingleShotConnection);
		return;
	}
	// Bearer requests are the OpenID Connect sign-in's.
	if (method != vantrope::AuthMethod::HttpDigest) return;
	qCInfo(lcApp).noquote() << log("Received HttpDigest");
	auto *callback = new CallbackHelper();
	connect(
	    callback, &CallbackHelper::cb, callback,
	    [this, core, authInfo](QVariant answer) {
		    mCoreModelConnection->postToModel([this, core, authInfo, answer]() { reauthenticate(core, authInfo, answer); });
	    },
	    Qt::DirectConnection);
	QMetaObject::invokeMethod(mMainWindow, "reauthenticateAccount", Qt::DirectConnection, Q_ARG(QVariant, username),
	                          Q_ARG(QVariant, domain), Q_ARG(QVariant, QVariant::fromValue<QObject *>(callback)));
}

void App::reauthenticate(const std::shared_ptr<vantrope::Core> &core,
                         const std::shared_ptr<vantrope::AuthInfo> &authInfo, const QVariant &answer) {
	const QString password = answer.toString();
	Thread::checkSipThread(QStringLiteral("[App] reauthenticate"));
	if (password.isEmpty()) {
		qCDebug(lcApp).noquote() << log("ERROR : empty password");
		return;
	}
	// The account may have gone while the user typed (a sign-in that failed removes its own):
	// credentials of no account are not stored.
	if (!isAccountCredential(core, authInfo)) return;
	qCDebug(lcApp).noquote() << log("Reset password for %1").arg(Utils::cppStringToQString(authInfo->getUsername()));
	authInfo->setPassword(Utils::qStringToCppString(password));
	core->addAuthInfo(authInfo);
	core->refreshRegisters();
}
