#pragma once

#include <QThread>
#include <atomic>

// The SIP thread. Its run function creates the context object, which lives in
// this thread: work that belongs to no Model is queued onto it.
class Thread : public QThread {
	Q_OBJECT
public:
	// Bounds of the waits for the thread to come up and to end.
	static constexpr int kStartTimeoutMs = 10000;
	static constexpr int kStopTimeoutMs = 10000;

	explicit Thread(QObject *parent = nullptr);
	~Thread() override;

	QObject *getContextObject() const;
	// Starts the thread and waits, at most `timeoutMs`, until its context object exists: false
	// when it does not by then.
	bool startAndWaitForContext(int timeoutMs = kStartTimeoutMs);
	// Ends the thread's loop and waits for the thread, at most `timeoutMs`: false, logged, when
	// it still runs then.
	bool stop(int timeoutMs = kStopTimeoutMs);

	// The SIP thread of this process, recorded by whoever makes it (null before and after).
	static Thread *getSipThread();
	static void setSipThread(Thread *thread);
	// The thread the SIP-side models live in, recorded while the core model exists.
	static QThread *getModelThread();
	static void setModelThread(QThread *thread);
	// Moves `object` there, from the thread it lives in; false, and it stays, while there is none.
	static bool moveToModelThread(QObject *object);

	static bool isInSipThread();
	// Log a critical line naming `caller` and return false when called from the
	// wrong thread; never abort.
	static bool checkSipThread(const QString &caller);
	static bool checkMainThread(const QString &caller);

signals:
	// Emitted in the thread once its context object exists.
	void contextObjectCreated();

protected:
	void run() override;

private:
	std::atomic<QObject *> mContextObject{nullptr};
};
