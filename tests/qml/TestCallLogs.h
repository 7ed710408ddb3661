#pragma once

#include <QObject>
#include <QString>

// Call logs of the default account written into the running core's store, as
// calls long past would have left them (singleton TestCallLogs of the module OrviaTest).
class TestCallLogs : public QObject {
	Q_OBJECT
public:
	using QObject::QObject;

	// `start` in seconds since the epoch; `status` a VantropeEnums.CallStatus; false when not stored.
	Q_INVOKABLE bool add(const QString &remote, qint64 start, bool outgoing, int status, int duration = 0);
	// The application's history reads the store again; with `rows`, until it holds that many.
	Q_INVOKABLE void reload(int rows = -1, bool announced = true);
	// What the store holds, as the next start reads it; `remote` empty: every log.
	Q_INVOKABLE int stored(const QString &remote = {}) const;
	// Every log gone from the store, and the application's history let go: the next view reads it anew.
	Q_INVOKABLE void clear();
};
