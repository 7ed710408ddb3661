/*
 * Carries a request for credentials from the core model to the user, and the password back. A
 * request that concerns one of the core's accounts goes to the application as a job that calls
 * promptReauthentication(); any other is dropped. The answer arrives in reauthenticate(), which
 * must run in the SIP thread and checks the accounts a second time before it stores the password
 * and refreshes the registrations.
 */
#include "app/ReauthenticationRelayBridge.h"

#include "app/App.h"
#include "app/ReauthenticationRelay.h"
#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Core.h"

namespace {
// Whether the credentials asked for are those of one of the core's accounts: its own
// stored ones, or, for an account without any, its identity's user and domain.
bool isAccountCredential(const std::shared_ptr<vantrope::Core> &core,
                         const std::shared_ptr<const vantrope::AuthInfo> &authInfo) {
	for (const auto &account : core->getAccountList()) {
		if (!account) continue;
		if (const auto own = account->findAuthInfo()) {
			// An account with credentials of its own is judged by them alone: when they differ,
			// the loop goes on to the next account and its identity is not compared.
			if (authInfo->isEqualButAlgorithms(own)) return true;
			continue;
		}
		const auto params = account->getParams();
		// Parameters or an identity may be missing; such an account matches nothing. Both parts
		// must agree: a request for "anna" at "a.example" does not match the identity "anna" at
		// "b.example".
		const auto identity = params ? params->getIdentityAddress() : nullptr;
		if (identity && identity->getUsername() == authInfo->getUsername() &&
		    identity->getDomain() == authInfo->getDomain())
			return true;
	}
	return false;
}
} // namespace

// Its lines are the application's: they keep its name.
QString ReauthenticationRelayBridge::getClassName() const {
	return QStringLiteral("App");
}

ReauthenticationRelayBridge::ReauthenticationRelayBridge(Road road) : Bridge(std::move(road)) {}

ReauthenticationRelayBridge::~ReauthenticationRelayBridge() = default;

void ReauthenticationRelayBridge::connectModel(const std::shared_ptr<ReauthenticationRelayBridge> &bridge,
                                               Connection &connection) {
	connection.connectModelSignal(&CoreModel::authenticationRequested,
	                              onBridge(bridge, &ReauthenticationRelayBridge::onAuthenticationRequested));
}

void ReauthenticationRelayBridge::onAuthenticationRequested(const std::shared_ptr<vantrope::Core> &core,
                                                            const std::shared_ptr<vantrope::AuthInfo> &authInfo,
                                                            vantrope::AuthMethod method) {
	// The null tests come first because isAccountCredential() dereferences both pointers.
	if (!authInfo || !core || !isAccountCredential(core, authInfo)) return;
	// The texts are read here, in the SIP thread, and travel in the job as copies. The job also
	// holds shared pointers to the core and the credentials, so both outlive this call.
	const QString username = StringConversion::cppStringToQString(authInfo->getUsername());
	const QString domain = StringConversion::cppStringToQString(authInfo->getDomain());
	toCore([core, authInfo, method, username, domain](App &app) {
		app.getReauthentication().promptReauthentication(core, authInfo, method, username, domain);
	});
}

void ReauthenticationRelayBridge::reauthenticate(const std::shared_ptr<vantrope::Core> &core,
                                                 const std::shared_ptr<vantrope::AuthInfo> &authInfo,
                                                 const QVariant &answer) {
	const QString password = answer.toString();
	Thread::checkSipThread(QStringLiteral("[App] reauthenticate"));
	// An answer that holds no text converts to an empty string and ends here too, with the stored
	// credentials untouched.
	if (password.isEmpty()) {
		qCDebug(lcApp).noquote() << log("ERROR : empty password");
		return;
	}
	// The account may have gone while the user typed (a sign-in that failed removes its own):
	// credentials of no account are not stored.
	if (!isAccountCredential(core, authInfo)) return;
	qCDebug(lcApp).noquote()
	    << log("Reset password for %1").arg(StringConversion::cppStringToQString(authInfo->getUsername()));
	// The order matters: the password goes into the credentials, these go to the core, and only
	// then do the accounts register, so that the new attempt finds the new password.
	authInfo->setPassword(StringConversion::qStringToCppString(password));
	core->addAuthInfo(authInfo);
	core->refreshRegisters();
}
