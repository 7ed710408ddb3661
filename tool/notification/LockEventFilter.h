#pragma once

#include <QAbstractNativeEventFilter>
#include <QDBusConnection>
#include <QObject>
#include <QStringList>

class QDBusPendingCallWatcher;

// Tells when the desktop session is locked or unlocked: logind's session
// signals on the system bus and the screen saver's on the session bus, both
// watched. Installed as a native event filter like its Windows counterpart; the
// news itself comes over D-Bus. Nothing here waits for a bus: logind's session is
// asked for asynchronously, and watched once it answers.
class LockEventFilter : public QObject, public QAbstractNativeEventFilter {
	Q_OBJECT
public:
	explicit LockEventFilter(QObject *parent = nullptr);
	// The buses to watch; a bus that is not connected is skipped.
	LockEventFilter(const QDBusConnection &systemBus, const QDBusConnection &sessionBus, QObject *parent = nullptr);

	bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
	// The sources watched so far: "screensaver" from the start when a session bus is there,
	// "logind" once logind has named our session.
	QStringList getSources() const { return mSources; }
	// Whether logind has answered, or is known to be absent: the sources are final.
	bool isSettled() const { return mSettled; }

signals:
	void sessionLockedChanged(bool locked);
	// logind has answered, or is known to be absent.
	void settled();

private slots:
	void onLock();
	void onUnlock();
	void onScreenSaverActiveChanged(bool active);
	void onSessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
	                                const QStringList &invalidated);

private:
	void askLogind(QDBusConnection bus, const QString &method, const QVariant &argument);
	void onLogindAnswer(QDBusConnection bus, const QString &method, QDBusPendingCallWatcher *call);
	bool watchLogindSession(QDBusConnection bus, const QString &path);
	bool watchScreenSaver(QDBusConnection bus);
	void settle();

	QStringList mSources;
	bool mSettled = false;
};
