#include "base/thread/ThreadSanitizer.h"

#include <QThreadStorage>
#include <atomic>

namespace ThreadSanitizer {

#if defined(ORVIA_THREAD_SANITIZER)
static bool acquireOnDelivery(void **) {
	__tsan_acquire(QThread::currentThread());
	return false; // let the event go on to its receiver
}

namespace {
// Deleted by Qt as the thread ends: after its finished() signal and its last deferred deletions.
struct EndOfThread {
	const QThread *thread;
	~EndOfThread() { __tsan_release(const_cast<QThread *>(thread)); }
};
QThreadStorage<EndOfThread *> gEndOfThread;
} // namespace
#endif

void installEventHook() {
#if defined(ORVIA_THREAD_SANITIZER)
	static std::atomic_bool installed{false};
	if (!installed.exchange(true)) QInternal::registerCallback(QInternal::EventNotifyCallback, acquireOnDelivery);
#endif
}

void releaseAtEnd() {
#if defined(ORVIA_THREAD_SANITIZER)
	if (!gEndOfThread.hasLocalData()) gEndOfThread.setLocalData(new EndOfThread{QThread::currentThread()});
#endif
}

void markJoined(const QThread *thread) {
#if defined(ORVIA_THREAD_SANITIZER)
	__tsan_acquire(const_cast<QThread *>(thread));
#else
	Q_UNUSED(thread)
#endif
}

void markEndAsked(const QThread *thread) {
#if defined(ORVIA_THREAD_SANITIZER)
	__tsan_release(const_cast<QThread *>(thread));
#else
	Q_UNUSED(thread)
#endif
}

void afterEndAsked() {
#if defined(ORVIA_THREAD_SANITIZER)
	__tsan_acquire(QThread::currentThread());
#endif
}

} // namespace ThreadSanitizer
