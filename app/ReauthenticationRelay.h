#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>

class App;
namespace vantrope {
class AuthInfo;
class Core;
enum class AuthMethod;
} // namespace vantrope

// Re-authentication: when a server refuses the credentials of one of the accounts, the user is
// asked for the password again in the main window, and the accounts register anew with the answer.
class ReauthenticationRelay : public QObject {
	Q_OBJECT
public:
	explicit ReauthenticationRelay(App &app);

	// SIP thread: credentials of one of the accounts were refused or are missing.
	void onAuthenticationRequested(const std::shared_ptr<vantrope::Core> &core,
	                               const std::shared_ptr<vantrope::AuthInfo> &authInfo, vantrope::AuthMethod method);

private:
	// GUI thread.
	void promptReauthentication(const std::shared_ptr<vantrope::Core> &core,
	                            const std::shared_ptr<vantrope::AuthInfo> &authInfo, vantrope::AuthMethod method,
	                            const QString &username, const QString &domain);
	// SIP thread.
	void reauthenticate(const std::shared_ptr<vantrope::Core> &core,
	                    const std::shared_ptr<vantrope::AuthInfo> &authInfo, const QVariant &answer);

	App &mApp;
};
