#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>
#include <QString>

// What screen readers are told. Announcements are shown as short-lived notifications
// (Announcement): Qt 6.4 has no announcement event, and its AT-SPI bridge drops alerts.
class AccessibilityHelper : public QObject, public AbstractObject {
	Q_OBJECT
public:
	using QObject::QObject;

	// For `context`, or the main window when none is given; nothing without either.
	Q_INVOKABLE static void announceMessage(const QString &message, QObject *context = nullptr, bool assertive = false);
	// A text as read aloud: the words of a text with markup, without its tags and entities.
	Q_INVOKABLE static QString plainText(const QString &text);

	DECLARE_ABSTRACT_OBJECT
};
