#pragma once

#include <QObject>
#include <QString>

// One text for screen readers: an accessible object of role Notification, named with the text,
// that shows itself once and goes away a little later. Qt 6.4's AT-SPI bridge forwards no alert
// or announcement event, but it does forward an object being shown, and screen readers read a
// notification that shows up.
class Announcement : public QObject {
	Q_OBJECT
public:
	// Owned by `context`, the object it speaks for, so that it never outlives it.
	Announcement(const QString &message, bool assertive, QObject *context);

	QString message() const { return mMessage; }
	// Qt 6.4's bridge has no way to carry the politeness: both kinds are shown alike.
	bool isAssertive() const { return mAssertive; }

	// Shows the notification; it deletes itself once a screen reader has had the time to read it.
	void show();

	static constexpr int kLifetimeMs = 10000;

private:
	QString mMessage;
	bool mAssertive;
};
