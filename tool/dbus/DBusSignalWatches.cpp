#include "tool/dbus/DBusSignalWatches.h"

#include <QObject>

DBusSignalWatches::~DBusSignalWatches() {
	for (auto &watch : mWatches)
		watch.bus.disconnect(watch.service, watch.path, watch.interface, watch.name, mReceiver, watch.slot);
	// Ending a watch leaves the bus's link to the receiver's end: cut here, it is never followed.
	if (!mWatches.empty()) QObject::disconnect(mReceiver, &QObject::destroyed, nullptr, nullptr);
}

bool DBusSignalWatches::connect(QDBusConnection bus, const QString &service, const QString &path,
                                const QString &interface, const QString &name, const char *slot) {
	if (!bus.connect(service, path, interface, name, mReceiver, slot)) return false;
	mWatches.push_back({bus, service, path, interface, name, slot});
	return true;
}
