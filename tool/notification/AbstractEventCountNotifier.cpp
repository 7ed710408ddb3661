/*
 * Counts the waiting events and bundles a count with the display settings. The count is an
 * argument of the snapshot, so the caller obtains it first.
 */
#include "tool/notification/AbstractEventCountNotifier.h"

#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"

DEFINE_ABSTRACT_OBJECT(AbstractEventCountNotifier)

int AbstractEventCountNotifier::getEventCount() {
	Thread::checkSipThread(QStringLiteral("[AbstractEventCountNotifier]: %1").arg(Q_FUNC_INFO));
	auto coreModel = CoreModel::getInstance();
	auto core = coreModel ? coreModel->getCore() : nullptr;
	// Without a core there is nothing to count yet.
	if (!core) return 0;
	int count = core->getMissedCallsCount();
	auto settings = SettingsModel::getInstance();
	const bool chatEnabled = settings && (settings->getStandardChatEnabled() || settings->getSecureChatEnabled());
	// With 2 missed calls and 5 unread messages the result is 7, or 2 when both chat kinds are
	// off.
	if (chatEnabled) count += core->getUnreadChatMessageCountFromActiveLocals();
	return count;
}

AbstractEventCountNotifier::Snapshot AbstractEventCountNotifier::takeSnapshot(int count) {
	Snapshot snapshot;
	snapshot.count = count;
	auto settings = SettingsModel::getInstance();
	auto coreModel = CoreModel::getInstance();
	// Without settings the counter stays visible, the default of the struct.
	if (settings) snapshot.hideCounter = settings->getHideNotificationCounter();
	// Until the core has started the badge blinks whatever the setting.
	snapshot.blink = !(coreModel && coreModel->isStarted()) || !settings || settings->getSystrayNotificationBlink();
	return snapshot;
}
