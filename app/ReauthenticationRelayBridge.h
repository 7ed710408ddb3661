#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"

#include <QVariant>
#include <memory>

namespace vantrope {
class AuthInfo;
class Core;
enum class AuthMethod;
} // namespace vantrope
class App;
class CoreModel;

// The SIP-thread half of re-authentication: it tells a request for one of the accounts' credentials
// from any other, hands it to the application to ask the user, and stores the answer.
class ReauthenticationRelayBridge : public Bridge<App, CoreModel>, public AbstractObject {
public:
	explicit ReauthenticationRelayBridge(Road road);
	~ReauthenticationRelayBridge() override;

	// The core model's signals, to the bridge's handlers; the links go with the application.
	static void connectModel(const std::shared_ptr<ReauthenticationRelayBridge> &bridge, Connection &connection);

	// Credentials of one of the accounts were refused or are missing.
	void onAuthenticationRequested(const std::shared_ptr<vantrope::Core> &core,
	                               const std::shared_ptr<vantrope::AuthInfo> &authInfo, vantrope::AuthMethod method);
	// The user's answer: the password for `authInfo`, when it is still an account's.
	void reauthenticate(const std::shared_ptr<vantrope::Core> &core,
	                    const std::shared_ptr<vantrope::AuthInfo> &authInfo, const QVariant &answer);

	DECLARE_ABSTRACT_OBJECT
};
