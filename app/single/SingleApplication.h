#pragma once

#include <QApplication>
#include <QByteArray>

// Base of the application object. This stand-in always makes the process the
// primary instance; the single-instance guard proper (shared memory, local
// socket channel) replaces its inside without changing this interface.
class SingleApplication : public QApplication {
	Q_OBJECT
public:
	enum Mode { User = 1, System = 2, SecondaryNotification = 4, ExcludeAppVersion = 8, ExcludeAppPath = 16 };
	enum SendMode { NonBlocking, BlockUntilPrimaryExit, ReturnAtOnce = NonBlocking };

	SingleApplication(int &argc, char *argv[], bool allowSecondary = false, int options = User, int timeout = 1000,
	                  const QString &userData = {});

	bool isPrimaryInstance() const;
	bool isSecondaryInstance() const;
	quint32 instanceId() const;
	// Delivers one message to the primary; false when none answers.
	bool sendMessageToPrimary(const QByteArray &message, int timeout = -1, SendMode mode = NonBlocking);

signals:
	void receivedMessage(quint32 instanceId, QByteArray message);
};
