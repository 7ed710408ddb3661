#pragma once

#include <QDBusConnection>
#include <QString>
#include <vector>

class QObject;

// A receiver's watches of D-Bus signals, ended with it. Qt D-Bus follows a receiver's end from its
// own thread, and there reads the receiver as it unhooks it, while the receiver's thread frees it.
// Ended here, in the receiver's thread and while it is whole (a member of the receiver), the
// watches leave Qt D-Bus nothing to do at its end. The receiver's `destroyed` is the bus's alone.
class DBusSignalWatches {
public:
	explicit DBusSignalWatches(QObject *receiver) : mReceiver(receiver) {}
	~DBusSignalWatches();
	DBusSignalWatches(const DBusSignalWatches &) = delete;
	DBusSignalWatches &operator=(const DBusSignalWatches &) = delete;

	// QDBusConnection::connect for the receiver; false when the bus refused.
	bool connect(QDBusConnection bus, const QString &service, const QString &path, const QString &interface,
	             const QString &name, const char *slot);

private:
	struct Watch {
		QDBusConnection bus;
		QString service;
		QString path;
		QString interface;
		QString name;
		const char *slot;
	};
	QObject *mReceiver;
	std::vector<Watch> mWatches;
};
