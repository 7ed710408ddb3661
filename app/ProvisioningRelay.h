#pragma once

#include <QObject>
#include <QString>

class App;

// Remote provisioning prompts: the confirmation asked before a configuration is fetched, and the
// outcome shown after the core restarted with it. GUI thread.
class ProvisioningRelay : public QObject {
	Q_OBJECT
public:
	explicit ProvisioningRelay(App &app);

	void handleFetchConfigRequest(const QString &path, bool askForConfirmation);
	void askRemoteProvisioning(const QString &path);
	void showProvisioningResult();
	void showProvisioningFailure(const QString &message);
	// An account added after a configuration that succeeded opens the main page, once.
	void openMainPageAfterSuccess(bool registered);

private:
	// The outcome of the last configuration, read in the SIP thread.
	void applyProvisioningResult(int status, const QString &message);

	App &mApp;
	bool mProvisioningSucceeded = false;
};
