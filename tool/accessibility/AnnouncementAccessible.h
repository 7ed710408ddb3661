#pragma once

#include <QAccessibleObject>

class Announcement;

// What screen readers see of an announcement: a notification named with its text, shown, with
// no children, a child of the object it speaks for (which does not list it).
class AnnouncementAccessible : public QAccessibleObject {
public:
	explicit AnnouncementAccessible(Announcement *announcement);

	QAccessibleInterface *parent() const override;
	QAccessibleInterface *child(int index) const override;
	int childCount() const override;
	int indexOfChild(const QAccessibleInterface *child) const override;
	QString text(QAccessible::Text type) const override;
	QAccessible::Role role() const override;
	QAccessible::State state() const override;
	QWindow *window() const override;
	QRect rect() const override;

private:
	Announcement *announcement() const;
};
