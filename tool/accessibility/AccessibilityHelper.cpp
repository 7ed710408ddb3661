#include "tool/accessibility/AccessibilityHelper.h"

#include "app/App.h"

#include <QAccessible>
#include <QQuickWindow>

void AccessibilityHelper::announceMessage(const QString &message, QObject *context, bool assertive) {
	Q_UNUSED(assertive)
	if (!context) context = App::getInstance() ? App::getInstance()->getMainWindow() : nullptr;
	if (!context || message.isEmpty() || !QAccessible::isActive()) return;
	QAccessibleEvent event(context, QAccessible::Alert);
	QAccessible::updateAccessibility(&event);
}
