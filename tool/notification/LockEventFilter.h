#pragma once

#include <QAbstractNativeEventFilter>
#include <QDBusConnection>
#include <QObject>

// Tells when the desktop session is locked or unlocked: logind's session
// signals on the system bus, else the screen saver's on the session bus.
// Installed as a native event filter like its Windows counterpart; the news
// itself comes over D-Bus.
class LockEventFilter : public QObject, public QAbstractNativeEventFilter {
	Q_OBJECT
public:
	explicit LockEventFilter(QObject *parent = nullptr);
	// The buses to watch; a bus that is not connected is skipped.
	LockEventFilter(const QDBusConnection &systemBus, const QDBusConnection &sessionBus, QObject *parent = nullptr);

	bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
	// Which source answers: "logind", "screensaver" or empty.
	QString getSource() const { return mSource; }

signals:
	void sessionLockedChanged(bool locked);

private slots:
	void onLock();
	void onUnlock();
	void onScreenSaverActiveChanged(bool active);
	void onSessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
	                                const QStringList &invalidated);

private:
	bool watchLogind(QDBusConnection bus);
	bool watchScreenSaver(QDBusConnection bus);

	QString mSource;
};
