#include "AccessibilityHelper.h"

#include "app/App.h"

#include <QQuickWindow>

DEFINE_ABSTRACT_OBJECT(AccessibilityHelper)

std::unique_ptr<AccessibilityHelper::AnnouncementEvent>
AccessibilityHelper::makeAnnouncement(const QString &message, QObject *context, bool assertive) {
	if (!context) {
		App *app = App::getInstance();
		context = app ? app->getMainWindow() : nullptr;
	}
	if (!context) return nullptr;
	return std::make_unique<AnnouncementEvent>(context, message, assertive);
}

void AccessibilityHelper::announceMessage(const QString &message, QObject *context, bool assertive) {
	if (auto event = makeAnnouncement(message, context, assertive)) QAccessible::updateAccessibility(event.get());
}
