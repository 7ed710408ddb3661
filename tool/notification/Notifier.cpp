#include "tool/notification/Notifier.h"

#include "app/App.h"
#include "app/LogCategories.h"
#include "app/thread/Thread.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/setting/SettingsCore.h"
#include "model/account/AccountModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "tool/Utils.h"
#include "tool/accessibility/AccessibilityHelper.h"
#include "tool/makeQObject_ptr.h"
#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/CallLog.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Factory.h"

DEFINE_ABSTRACT_OBJECT(Notifier)

Notifier::Notifier(QObject *parent) : QObject(parent) {
	Thread::checkMainThread(getClassName());
}

Notifier::~Notifier() {
	Thread::checkMainThread("~Notifier");
}

void Notifier::notifyReceivedCall(const std::shared_ptr<vantrope::Call> &call) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	const auto remote = call->getRemoteAddress();
	if (const auto account = ToolModel::findAccount(call->getToAddress())) {
		const auto accountModel = makeQObject_ptr<AccountModel>(account);
		if (!accountModel->getNotificationsAllowed()) {
			qCInfo(lcUi).noquote() << log("Notifications have been disabled for this account - not creating a "
			                              "notification for incoming call");
			if (accountModel->forwardToVoicemailInDnd()) {
				qCInfo(lcUi).noquote() << log("Transferring call to voicemail");
				const auto voicemail = vantrope::Factory::get()->createAddress(
				    Utils::qStringToCppString(accountModel->getVoicemailAddress()));
				if (voicemail) call->transferTo(voicemail);
			}
			return;
		}
	}
	auto callCore = CallCore::create(call);
	QString displayName;
	const auto callLog = call->getCallLog();
	if (const auto info = callLog ? callLog->getConferenceInfo() : nullptr)
		displayName = Utils::cppStringToQString(info->getSubject());
	else
		displayName = ToolModel::getDisplayNameOfAddress(remote);
	QString remoteAddress = remote ? Utils::cppStringToQString(remote->asStringUriOnly()) : QString();
	auto settings = SettingsModel::getInstance();
	if (settings && settings->getHideSipAddresses()) remoteAddress = Utils::getUsername(remoteAddress);
	QPointer<Notifier> self(this);
	Utils::postToApp([self, callCore, displayName, remoteAddress]() {
		postCallNotification(self, callCore, displayName, remoteAddress);
	});
}

void Notifier::postCallNotification(QPointer<Notifier> notifier, QSharedPointer<CallCore> call,
                                    const QString &displayName, const QString &remoteAddress) {
	if (!notifier) return;
	Thread::checkMainThread(notifier->getClassName());
	AccessibilityHelper::announceMessage(tr("new_call_alert_accessible_name").arg(displayName));
	qCInfo(lcUi).noquote() << notifier->log("Display call notification");
	auto *gui = new CallGui(call);
	QVariantMap map;
	map["displayName"] = displayName;
	map["remoteAddress"] = remoteAddress;
	map["call"] = QVariant::fromValue(gui);
	auto app = App::getInstance();
	auto settings = app->getSettings();
	if (settings && settings->dndEnabled()) {
		delete gui;
		return;
	}
	// Without a back end the handle has no one to hold it.
	if (!notifier->createNotification(AbstractNotificationBackend::ReceivedCall, map)) delete gui;
	// The window gets a handle of its own: the one of the map belongs to the notification.
	if (call->getState() == VantropeEnums::CallState::IncomingReceived && !app->getSessionLocked() &&
	    app->getOrCreateCallsWindow())
		Utils::openCallsWindow(new CallGui(call));
}

bool Notifier::createNotification(AbstractNotificationBackend::NotificationType type, QVariantMap data) {
	QMutexLocker locker(&mMutex);
	Thread::checkMainThread(log(Q_FUNC_INFO));
	qCInfo(lcUi).noquote() << log("Create notification");
	auto app = App::getInstance();
	if (auto backend = app ? app->getNotificationBackend() : nullptr) {
		backend->sendNotification(type, data);
		return true;
	}
	qCWarning(lcUi) << "Unable to get notification backend, return.";
	return false;
}
