#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the event loop when the session or a terminal asks the process to
// stop (SIGTERM, SIGINT, SIGHUP), so the shutdown runs as after a quit from
// the user interface. The signal handler only writes one byte to a pipe.
class UnixSignalHandler : public QObject {
	Q_OBJECT
public:
	explicit UnixSignalHandler(QObject *parent = nullptr);
	~UnixSignalHandler() override;

private:
	QSocketNotifier *mNotifier = nullptr;
};
