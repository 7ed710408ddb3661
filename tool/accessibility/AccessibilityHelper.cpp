/*
 * Passes messages to screen readers through short-lived Announcement objects owned by their
 * context, and reduces marked-up text to its words.
 */
#include "AccessibilityHelper.h"
#include "Announcement.h"

#include "core/WindowHost.h"

#include <QQuickWindow>
#include <QTextDocument>
#include <QTextDocumentFragment>

DEFINE_ABSTRACT_OBJECT(AccessibilityHelper)

void AccessibilityHelper::announceMessage(const QString &message, QObject *context, bool assertive) {
	if (!context) {
		auto windows = WindowHost::getInstance();
		context = windows ? windows->getMainWindow() : nullptr;
	}
	if (!context) return;
	(new Announcement(message, assertive, context))->show();
}

QString AccessibilityHelper::plainText(const QString &text) {
	// Text without tags, such as "a < b", skips the HTML parser and keeps its characters.
	return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}
