#pragma once

#include <QObject>
#include <QString>
#include <memory>

class App;
class ReauthenticationRelayBridge;
namespace vantrope {
class AuthInfo;
class Core;
enum class AuthMethod;
} // namespace vantrope

// Re-authentication: when a server refuses the credentials of one of the accounts, the user is
// asked for the password again in the main window, and the accounts register anew with the answer.
// The requests are heard, and the answers stored, in the SIP thread (ReauthenticationRelayBridge).
class ReauthenticationRelay : public QObject {
	Q_OBJECT
public:
	explicit ReauthenticationRelay(App &app);
	~ReauthenticationRelay() override;

	// Once the application's connection to the core model exists.
	void connectCoreModel();

	// What the bridge's jobs hand over, in this thread: the user is asked for the account's password.
	void promptReauthentication(const std::shared_ptr<vantrope::Core> &core,
	                            const std::shared_ptr<vantrope::AuthInfo> &authInfo, vantrope::AuthMethod method,
	                            const QString &username, const QString &domain);

private:
	App &mApp;
	std::shared_ptr<ReauthenticationRelayBridge> mBridge;
};
