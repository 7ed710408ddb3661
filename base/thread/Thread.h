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
