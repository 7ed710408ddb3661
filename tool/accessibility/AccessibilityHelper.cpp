#include "AccessibilityHelper.h"

#include "core/WindowHost.h"

#include <QQuickWindow>

DEFINE_ABSTRACT_OBJECT(AccessibilityHelper)

std::unique_ptr<AccessibilityHelper::AnnouncementEvent>
AccessibilityHelper::makeAnnouncement(const QString &message, QObject *context, bool assertive) {
	if (!context) {
		auto windows = WindowHost::getInstance();
		context = windows ? windows->getMainWindow() : nullptr;
	}
	if (!context) return nullptr;
	return std::make_unique<AnnouncementEvent>(context, message, assertive);
}

void AccessibilityHelper::announceMessage(const QString &message, QObject *context, bool assertive) {
	if (auto event = makeAnnouncement(message, context, assertive)) QAccessible::updateAccessibility(event.get());
}
