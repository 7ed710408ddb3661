#include "Announcement.h"
#include "AnnouncementAccessible.h"

#include <QAccessible>
#include <QTimer>

Announcement::Announcement(const QString &message, bool assertive, QObject *context) :
    QObject(context), mMessage(message), mAssertive(assertive) {
	// The cache deletes the interface with this object.
	QAccessible::registerAccessibleInterface(new AnnouncementAccessible(this));
}

void Announcement::show() {
	QAccessibleEvent shown(this, QAccessible::ObjectShow);
	QAccessible::updateAccessibility(&shown);
	// A screen reader asks for the name after the event: the object stays until it surely has.
	QTimer::singleShot(kLifetimeMs, this, [this]() {
		QAccessibleEvent hidden(this, QAccessible::ObjectHide);
		QAccessible::updateAccessibility(&hidden);
		deleteLater();
	});
}
