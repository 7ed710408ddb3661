#pragma once

// The part of logind that the session-lock watcher asks: which session this process belongs
// to. Served from a thread of its own, as a real logind is another process; held, it keeps its
// answers until released, as a logind that is slow to answer.

#include <QAtomicInt>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QList>
#include <QThread>

class FakeLogind : public QObject {
	Q_OBJECT
	Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
	static inline const QString kSession = QStringLiteral("/org/freedesktop/login1/session/_31");

	FakeLogind(const QDBusConnection &bus, bool held) : mBus(bus), mHeld(held) {}
	~FakeLogind() override { stop(); }

	bool start() {
		moveToThread(&mServing);
		mServing.start();
		return mBus.registerObject("/org/freedesktop/login1", this, QDBusConnection::ExportAllSlots) &&
		       mBus.registerService("org.freedesktop.login1");
	}
	void stop() {
		if (!mServing.isRunning()) return;
		mBus.unregisterService("org.freedesktop.login1");
		mBus.unregisterObject("/org/freedesktop/login1");
		mServing.quit();
		mServing.wait();
	}
	// The questions held are answered, and the next ones at once.
	void release() {
		QMetaObject::invokeMethod(
		    this, [this]() { answerHeld(); }, Qt::QueuedConnection);
	}
	// How many questions it was asked.
	int asked() const { return mAsked.loadRelaxed(); }
	// The session's news, as logind sends it.
	bool emitSessionSignal(const QString &name) {
		return mBus.send(QDBusMessage::createSignal(kSession, "org.freedesktop.login1.Session", name));
	}

public slots:
	QDBusObjectPath GetSessionByPID(uint, const QDBusMessage &message) { return answer(message); }
	QDBusObjectPath GetSession(const QString &, const QDBusMessage &message) { return answer(message); }

private:
	QDBusObjectPath answer(const QDBusMessage &message) {
		mAsked.ref();
		if (mHeld) {
			message.setDelayedReply(true);
			mWaiting << message;
		}
		return QDBusObjectPath(kSession);
	}
	void answerHeld() {
		mHeld = false;
		for (const auto &message : std::as_const(mWaiting))
			mBus.send(message.createReply(QVariant::fromValue(QDBusObjectPath(kSession))));
		mWaiting.clear();
	}

	QDBusConnection mBus;
	QThread mServing;
	bool mHeld;
	QAtomicInt mAsked;
	QList<QDBusMessage> mWaiting;
};
