#pragma once

#include <QObject>
#include <QThread>
#include <condition_variable>
#include <mutex>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

// Qt is not built with ThreadSanitizer, so the sanitizer cannot see the locks of
// Qt's event queue. Code of ours that hands data to another thread through that
// queue marks the hand-over; installEventHook() marks the receiving side of every
// event delivery. All of it is empty in ordinary builds.
namespace ThreadSanitizer {

// Everything this thread wrote so far is visible to events later delivered in
// the thread of `target`.
inline void markHandOver(const QObject *target) {
#if defined(__SANITIZE_THREAD__)
	if (target) __tsan_release(target->thread());
#else
	Q_UNUSED(target)
#endif
}

#if defined(__SANITIZE_THREAD__)
// Qt moves a posted function object into the event it queues: the mark made by
// that last move also covers the writes that built the queued copy. Qt counts
// the references to that copy itself, so the thread that frees it may not be
// the one that ran it: running it marks the copy, freeing it reads the mark.
template <class Func> class HandedOver {
public:
	HandedOver(const QObject *target, Func func) : mTarget(target), mFunc(std::move(func)) {}
	HandedOver(HandedOver &&other) : mTarget(other.mTarget), mFunc(std::move(other.mFunc)) { markHandOver(mTarget); }
	~HandedOver() { __tsan_acquire(this); }

	decltype(auto) operator()() {
		struct Ran {
			void *copy;
			~Ran() { __tsan_release(copy); }
		} ran{this};
		return mFunc();
	}

private:
	const QObject *mTarget;
	Func mFunc;
};
template <class Func> HandedOver<Func> handOver(const QObject *target, Func func) {
	return HandedOver<Func>(target, std::move(func));
}
#else
template <class Func> Func handOver(const QObject *, Func func) {
	return func;
}
#endif

// Runs `job` in the thread of `context` and waits for it; what the job wrote is
// visible to the caller once this returns. The wait is on a standard mutex,
// which the sanitizer sees, where a blocking queued call would hide it in Qt.
template <class Job> void blockingCall(QObject *context, Job job) {
	if (context->thread() == QThread::currentThread()) {
		job();
		return;
	}
	std::mutex mutex;
	std::condition_variable condition;
	bool done = false;
	QMetaObject::invokeMethod(context,
	                          handOver(context,
	                                   [&, job = std::move(job)]() mutable {
		                                   job();
		                                   std::lock_guard<std::mutex> lock(mutex);
		                                   done = true;
		                                   condition.notify_one();
	                                   }),
	                          Qt::QueuedConnection);
	std::unique_lock<std::mutex> lock(mutex);
	condition.wait(lock, [&]() { return done; });
}

void installEventHook();

} // namespace ThreadSanitizer
