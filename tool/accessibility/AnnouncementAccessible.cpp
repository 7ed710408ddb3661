/*
 * Presents an Announcement to assistive technology as a childless notification whose name is the
 * message. Its place in the tree, its window and its rectangle are borrowed from the
 * announcement's QObject parent, so they are null or empty when that parent offers no interface.
 */
#include "AnnouncementAccessible.h"
#include "Announcement.h"

#include <QQuickItem>
#include <QQuickWindow>

AnnouncementAccessible::AnnouncementAccessible(Announcement *announcement) : QAccessibleObject(announcement) {}

Announcement *AnnouncementAccessible::announcement() const {
	// The cast holds because the constructor accepts nothing but an Announcement. object() turns
	// null once that is destroyed, so callers test it first.
	return static_cast<Announcement *>(object());
}

// The context's own interface; an item that screen readers do not see speaks through its window.
QAccessibleInterface *AnnouncementAccessible::parent() const {
	QObject *context = object() ? object()->parent() : nullptr;
	if (!context) return nullptr;
	if (auto *iface = QAccessible::queryAccessibleInterface(context); iface && iface->isValid()) return iface;
	if (auto *item = qobject_cast<QQuickItem *>(context); item && item->window())
		return QAccessible::queryAccessibleInterface(item->window());
	return nullptr;
}

QAccessibleInterface *AnnouncementAccessible::child(int) const {
	return nullptr;
}

int AnnouncementAccessible::childCount() const {
	return 0;
}

int AnnouncementAccessible::indexOfChild(const QAccessibleInterface *) const {
	return -1;
}

QString AnnouncementAccessible::text(QAccessible::Text type) const {
	// Description, value and the other kinds of text stay empty; only the name is given.
	return type == QAccessible::Name && object() ? announcement()->message() : QString();
}

QAccessible::Role AnnouncementAccessible::role() const {
	return QAccessible::Notification;
}

QAccessible::State AnnouncementAccessible::state() const {
	return {};
}

QWindow *AnnouncementAccessible::window() const {
	auto *context = parent();
	return context ? context->window() : nullptr;
}

QRect AnnouncementAccessible::rect() const {
	auto *context = parent();
	return context ? context->rect() : QRect();
}
