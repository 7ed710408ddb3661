/*
 * Leads a remote configuration from request to visible result. A fetch request waits for the main
 * window, asks the user if told to, and then posts the path to the core model in the SIP thread.
 * Afterwards showProvisioningResult reads the outcome in that thread and brings it back by value.
 * A success is remembered in mProvisioningSucceeded, so the main page can open later if no account
 * exists yet.
 */
#include "app/ProvisioningRelay.h"

#include "app/App.h"
#include "app/AppCoreStates.h"
#include "base/LogCategories.h"
#include "base/enums/VantropeEnums.h"
#include "base/thread/RequestInThread.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "core/InformationPopup.h"
#include "core/account/AccountList.h"
#include "model/cli/CliModel.h"
#include "model/core/CoreModel.h"
#include "tool/request/RequestDialog.h"

#include <QQuickWindow>

using namespace appcorestates;

ProvisioningRelay::ProvisioningRelay(App &app) : mApp(app) {}

void ProvisioningRelay::handleFetchConfigRequest(const QString &path, bool askForConfirmation) {
	auto handle = [this, path, askForConfirmation]() {
		if (askForConfirmation)
			askRemoteProvisioning(path);
		else
			mApp.getCoreModelConnection()->postToModel([path]() { CoreModel::getInstance()->setFetchConfig(path); });
	};
	// Without a main window the request is kept, with its own copy of the path, and runs at the
	// next mainWindowChanged.
	if (mApp.getMainWindow())
		handle();
	else
		connect(&mApp, &App::mainWindowChanged, this, handle, Qt::SingleShotConnection);
}

void ProvisioningRelay::askRemoteProvisioning(const QString &path) {
	auto dialog = new RequestDialog(App::tr("remote_provisioning_dialog"), path);
	// Answer 1 fetches the configuration and 0 resets the CliModel's processes; another value just
	// closes the request. The dialog is the sender here, so it is deleted later, not inside its
	// own signal.
	connect(dialog, &RequestDialog::result, this, [this, dialog, path](int answer) {
		if (answer == 1)
			mApp.getCoreModelConnection()->postToModel([path]() { CoreModel::getInstance()->setFetchConfig(path); });
		else if (answer == 0)
			mApp.getCoreModelConnection()->postToModel([]() { CliModel::getInstance()->resetProcesses(); });
		dialog->deleteLater();
	});
	// Functions declared in QML take QVariant arguments, hence the wrapping of the dialog pointer.
	QMetaObject::invokeMethod(mApp.getMainWindow(), "showConfirmationPopup",
	                          Q_ARG(QVariant, QVariant::fromValue(dialog)));
}

void ProvisioningRelay::showProvisioningResult() {
	// The outcome is the core model's, read in its thread; shown here.
	struct Outcome {
		int status = 0;
		QString message;
	};
	requestInThread(
	    CoreModel::getInstance().get(), this,
	    []() {
		    auto coreModel = CoreModel::getInstance();
		    return Outcome{coreModel->getLastConfiguringStatus(), coreModel->getLastConfiguringMessage()};
	    },
	    [](ProvisioningRelay *relay, const Outcome &outcome) {
		    relay->applyProvisioningResult(outcome.status, outcome.message);
	    });
}

// Statuses other than failed and successful are ignored.
void ProvisioningRelay::applyProvisioningResult(int status, const QString &message) {
	if (status == kConfiguringFailed) {
		showProvisioningFailure(message);
	} else if (status == kConfiguringSuccessful) {
		qCInfo(lcApp).noquote() << mApp.log("Configuration succeed");
		// Set before the accounts are examined. With no account, nothing opens here; when
		// openMainPageAfterSuccess(true) is called later, it opens the page as registered and
		// clears the flag.
		mProvisioningSucceeded = true;
		auto accounts = mApp.getAccountList();
		if (accounts && accounts->getCount() > 0) {
			auto account = accounts->getDefaultAccountCore();
			// False too when there is no default account; the page then opens as not connected.
			const bool connected = account && account->getRegistrationState() == VantropeEnums::RegistrationState::Ok;
			QMetaObject::invokeMethod(mApp.getMainWindow(), "openMainPage", Qt::DirectConnection,
			                          Q_ARG(QVariant, QVariant(connected)));
		}
	}
}

void ProvisioningRelay::showProvisioningFailure(const QString &message) {
	Thread::checkMainThread(mApp.log(Q_FUNC_INFO));
	// An empty message is replaced by a general text, so the popup still gives a reason.
	const QString reason = message.isEmpty() ? App::tr("configuration_error_detail") : message;
	qCWarning(lcApp).noquote() << QStringLiteral("Configuration failed (reason: %1)").arg(reason);
	InformationPopup::show(App::tr("info_popup_error_title"),
	                       App::tr("info_popup_configuration_failed_message").arg(reason), false);
}

void ProvisioningRelay::openMainPageAfterSuccess(bool registered) {
	QQuickWindow *window = mApp.getMainWindow();
	if (mProvisioningSucceeded && window)
		QMetaObject::invokeMethod(window, "openMainPage", Qt::DirectConnection, Q_ARG(QVariant, QVariant(registered)));
	// Cleared whether or not a page was opened, so a later call does nothing until another
	// configuration succeeds.
	mProvisioningSucceeded = false;
}
