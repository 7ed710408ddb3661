#pragma once

#include <QObject>
#include <QString>

// What screen readers are told without the focus moving.
class AccessibilityHelper : public QObject {
	Q_OBJECT
public:
	using QObject::QObject;

	// GUI thread. Qt 6.4 has no announcement event: an alert is raised on the
	// context (the main window when none is given), whatever the politeness asked
	// for. Nothing happens without a window or without an active screen reader.
	Q_INVOKABLE static void announceMessage(const QString &message, QObject *context = nullptr, bool assertive = false);
};
