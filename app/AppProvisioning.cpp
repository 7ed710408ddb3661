// Remote provisioning prompts: the confirmation asked before a configuration is
// fetched, and the outcome shown after the core restarted with it.
#include "app/App.h"

#include "app/AppCoreStates.h"
#include "base/LogCategories.h"
#include "base/enums/VantropeEnums.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "core/account/AccountList.h"
#include "model/cli/CliModel.h"
#include "model/core/CoreModel.h"
#include "tool/Utils.h"
#include "tool/request/RequestDialog.h"

#include <QQuickWindow>

using namespace appcorestates;

void App::handleFetchConfigRequest(const QString &path, bool askForConfirmation) {
	auto handle = [this, path, askForConfirmation]() {
		if (askForConfirmation)
			askRemoteProvisioning(path);
		else
			mCoreModelConnection->postToModel([path]() { CoreModel::getInstance()->setFetchConfig(path); });
	};
	// A request may come before there is a window, so it waits for the next mainWindowChanged,
	// even when no confirmation is wanted; path is captured by value to last until then.
	if (mMainWindow)
		handle();
	else
		connect(this, &App::mainWindowChanged, this, handle, Qt::SingleShotConnection);
}

void App::askRemoteProvisioning(const QString &path) {
	auto dialog = new RequestDialog(tr("remote_provisioning_dialog"), path);
	connect(dialog, &RequestDialog::result, this, [this, dialog, path](int answer) {
		// 1 fetches the configuration, 0 resets CliModel's processes; any other answer just
		// discards the dialog object.
		if (answer == 1)
			mCoreModelConnection->postToModel([path]() { CoreModel::getInstance()->setFetchConfig(path); });
		else if (answer == 0)
			mCoreModelConnection->postToModel([]() { CliModel::getInstance()->resetProcesses(); });
		// Deleted later, not at once: the dialog is still emitting the signal that runs this
		// handler.
		dialog->deleteLater();
	});
	// The function is looked up by name on the window at run time, so its name and QVariant
	// argument must match the window's own.
	QMetaObject::invokeMethod(mMainWindow, "showConfirmationPopup", Q_ARG(QVariant, QVariant::fromValue(dialog)));
}

void App::showProvisioningResult() {
	// The outcome is read on the model's side, then carried by value to the core side, where the
	// account list and the window are used.
	mCoreModelConnection->postToModel([this]() {
		auto coreModel = CoreModel::getInstance();
		const int status = coreModel->getLastConfiguringStatus();
		const QString message = coreModel->getLastConfiguringMessage();
		mCoreModelConnection->postToCore([this, status, message]() {
			if (status == kConfiguringFailed) {
				showProvisioningFailure(message);
			} else if (status == kConfiguringSuccessful) {
				qCInfo(lcApp).noquote() << log("Configuration succeed");
				mProvisioningSucceeded = true;
				if (getAccountList() && getAccountList()->getCount() > 0) {
					auto account = getAccountList()->getDefaultAccountCore();
					// False too when there is no default account; the main page is then opened as
					// not connected.
					const bool connected =
					    account && account->getRegistrationState() == VantropeEnums::RegistrationState::Ok;
					QMetaObject::invokeMethod(mMainWindow, "openMainPage", Qt::DirectConnection,
					                          Q_ARG(QVariant, QVariant(connected)));
				}
			}
		});
	});
}

void App::showProvisioningFailure(const QString &message) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	// An empty message gives way to a translated general text, so the popup has a reason to show.
	const QString reason = message.isEmpty() ? tr("configuration_error_detail") : message;
	qCWarning(lcApp).noquote() << QStringLiteral("Configuration failed (reason: %1)").arg(reason);
	Utils::showInformationPopup(tr("info_popup_error_title"), tr("info_popup_configuration_failed_message").arg(reason),
	                            false);
}
