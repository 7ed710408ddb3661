#pragma once

#include <QThread>
#include <atomic>

// The SIP thread. Its run function creates the context object, which lives in
// this thread: work that belongs to no Model is queued onto it.
class Thread : public QThread {
public:
	explicit Thread(QObject *parent = nullptr);
	~Thread() override;

	QObject *getContextObject() const;

	// The SIP thread of this process, recorded by whoever makes it (null before and after).
	static Thread *getSipThread();
	static void setSipThread(Thread *thread);
	// The thread the SIP-side models live in, recorded while the core model exists.
	static QThread *getModelThread();
	static void setModelThread(QThread *thread);

	static bool isInSipThread();
	// Log a critical line naming `caller` and return false when called from the
	// wrong thread; never abort.
	static bool checkSipThread(const QString &caller);
	static bool checkMainThread(const QString &caller);

protected:
	void run() override;

private:
	std::atomic<QObject *> mContextObject{nullptr};
};
