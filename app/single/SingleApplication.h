#pragma once

#include <QApplication>
#include <QByteArray>

class SingleApplicationPrivate;

// A QApplication that knows, from its constructor on, whether it is the first
// running instance of its user (the primary) or a later one (a secondary),
// and carries messages from secondaries to the primary over a local socket.
class SingleApplication : public QApplication {
	Q_OBJECT
public:
	enum GuardOption { PerUser = 1, AnnounceSecondaries = 4, KeyWithoutVersion = 8, KeyWithoutPath = 16 };
	enum AfterSend { ReturnAtOnce = 0, WaitForPrimaryExit = 1 };

	SingleApplication(int &argc, char *argv[], bool allowSecondary = false, int options = PerUser, int timeout = 1000,
	                  const QString &extraKey = {});
	~SingleApplication() override;

	bool isPrimaryInstance() const;
	bool isSecondaryInstance() const;
	quint32 instanceId() const;
	QString instanceKey() const;
	// Delivers one message to the primary. A negative time-out allows one
	// connection attempt and waits without limit; false when it did not arrive.
	bool sendMessageToPrimary(const QByteArray &message, int timeout = -1, AfterSend mode = ReturnAtOnce);

signals:
	void instanceStarted();
	void receivedMessage(quint32 instanceId, QByteArray message);

private:
	friend class SingleApplicationPrivate;
	[[noreturn]] void failStart();

	SingleApplicationPrivate *d = nullptr;
};
