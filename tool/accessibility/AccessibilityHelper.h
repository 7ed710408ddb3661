#pragma once

#include "base/abstract/AbstractObject.h"

#include <QAccessibleEvent>
#include <QObject>
#include <QString>
#include <memory>

// Screen-reader announcements. Qt 6.4 has no announcement event: an alert is
// raised on the object instead, and the event carries the text and its
// politeness for whoever handles it.
class AccessibilityHelper : public QObject, public AbstractObject {
	Q_OBJECT
public:
	using QObject::QObject;

	// An alert with the message and the politeness of an announcement.
	class AnnouncementEvent : public QAccessibleEvent {
	public:
		AnnouncementEvent(QObject *object, const QString &message, bool assertive) :
		    QAccessibleEvent(object, QAccessible::Alert), mMessage(message), mAssertive(assertive) {}
		QString message() const { return mMessage; }
		bool isAssertive() const { return mAssertive; }

	private:
		QString mMessage;
		bool mAssertive;
	};

	// For `context`, or the main window when none is given; nothing without either.
	Q_INVOKABLE static void announceMessage(const QString &message, QObject *context = nullptr, bool assertive = false);
	// The event announceMessage raises; null when there is nothing to raise it on.
	static std::unique_ptr<AnnouncementEvent> makeAnnouncement(const QString &message, QObject *context,
	                                                           bool assertive);

	DECLARE_ABSTRACT_OBJECT
};
