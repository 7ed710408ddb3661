#pragma once

#include <QObject>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

// GCC says it builds for ThreadSanitizer with a macro, clang through __has_feature.
#if defined(__SANITIZE_THREAD__)
#define ORVIA_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ORVIA_THREAD_SANITIZER 1
#endif
#endif

#if defined(ORVIA_THREAD_SANITIZER)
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
#if defined(ORVIA_THREAD_SANITIZER)
	if (target) __tsan_release(target->thread());
#else
	Q_UNUSED(target)
#endif
}

// An object that a thread of Qt's own uses (an image provider, in the engine's loading thread)
// and that another thread destroys once Qt has ended that thread, through a wait the sanitizer
// cannot see. Each use holds an EndOfUse while it reads the object; the destructor calls
// afterUses() before anything of the object goes.
class EndOfUse {
public:
	explicit EndOfUse(const void *object) : mObject(object) {}
	EndOfUse(const EndOfUse &) = delete;
	EndOfUse &operator=(const EndOfUse &) = delete;
	~EndOfUse() {
#if defined(ORVIA_THREAD_SANITIZER)
		__tsan_release(const_cast<void *>(mObject));
#else
		Q_UNUSED(mObject)
#endif
	}

private:
	const void *mObject;
};
inline void afterUses(const void *object) {
#if defined(ORVIA_THREAD_SANITIZER)
	__tsan_acquire(const_cast<void *>(object));
#else
	Q_UNUSED(object)
#endif
}

// Deleter of shared objects: the last holder may let go in another thread than the
// object's, and the deletion it queues must see what that holder did.
inline void deleteLater(QObject *object) {
	markHandOver(object);
	object->deleteLater();
}

#if defined(ORVIA_THREAD_SANITIZER)
// Qt moves a function object into the queued event or the connection that
// carries it, and counts the references to that copy itself: the copy may be
// built, run and freed in three threads. The last move marks the copy (and the
// thread of `target`, for queued events), a run reads the mark and marks again,
// and freeing reads the mark.
template <class Func> class HandedOver {
public:
	HandedOver(const QObject *target, Func func) : mTarget(target), mFunc(std::move(func)) {}
	HandedOver(HandedOver &&other) : mTarget(other.mTarget), mFunc(std::move(other.mFunc)) {
		markHandOver(mTarget);
		__tsan_release(this);
	}
	// For holders that copy (std::function, which QThreadPool takes): a copy is marked as a move is.
	HandedOver(const HandedOver &other) : mTarget(other.mTarget), mFunc(other.mFunc) {
		markHandOver(mTarget);
		__tsan_release(this);
	}
	~HandedOver() { __tsan_acquire(this); }

	template <class... Args>
	auto operator()(Args &&...args) -> decltype(std::declval<Func &>()(std::forward<Args>(args)...)) {
		return run(mFunc, std::forward<Args>(args)...);
	}
	// Held by value in a lambda that is not mutable.
	template <class... Args>
	auto operator()(Args &&...args) const -> decltype(std::declval<const Func &>()(std::forward<Args>(args)...)) {
		return const_cast<HandedOver *>(this)->run(mFunc, std::forward<Args>(args)...);
	}

private:
	template <class F, class... Args> decltype(auto) run(F &func, Args &&...args) {
		__tsan_acquire(this);
		struct Ran {
			void *copy;
			~Ran() { __tsan_release(copy); }
		} ran{this};
		return func(std::forward<Args>(args)...);
	}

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

// For a function object connected to a signal of another thread.
template <class Func> auto handOver(Func func) {
	return handOver(nullptr, std::move(func));
}

// Runs `job` in the thread of `context` and waits for it; what the job wrote is
// visible to the caller once this returns. The wait is on a standard mutex,
// which the sanitizer sees, where a blocking queued call would hide it in Qt.
// The wait lives on the heap: the sanitizer took a stack slot that starting a
// QProcess had written for memory the other thread read unsynchronised.
// `meanwhile` runs in the caller's thread while the job runs, before the wait.
// With a `timeoutMs` of 0 or more the wait ends then: false when the job had not
// run by that time. It may still run later, so such a job owns what it writes.
template <class Job, class Meanwhile>
bool blockingCall(QObject *context, Job job, Meanwhile meanwhile, int timeoutMs = -1) {
	if (context->thread() == QThread::currentThread()) {
		job();
		meanwhile();
		return true;
	}
	struct Wait {
		std::mutex mutex;
		std::condition_variable condition;
		bool done = false;
	};
	auto wait = std::make_shared<Wait>();
	QMetaObject::invokeMethod(context,
	                          handOver(context,
	                                   [wait, job = std::move(job)]() mutable {
		                                   job();
		                                   std::lock_guard<std::mutex> lock(wait->mutex);
		                                   wait->done = true;
		                                   wait->condition.notify_one();
	                                   }),
	                          Qt::QueuedConnection);
	meanwhile();
	std::unique_lock<std::mutex> lock(wait->mutex);
	const auto done = [&]() { return wait->done; };
	if (timeoutMs < 0)
		wait->condition.wait(lock, done);
	else
		wait->condition.wait_for(lock, std::chrono::milliseconds(timeoutMs), done);
	return wait->done;
}
template <class Job> void blockingCall(QObject *context, Job job) {
	blockingCall(context, std::move(job), []() {});
}

void installEventHook();

// Qt's threads are detached, and QThread::wait() ends on Qt's own lock: the sanitizer sees no
// join. The ending thread calls releaseAtEnd() once, as it starts: what it does up to its last
// deferred deletion is visible to a thread that called markJoined() after wait() returned true.
void releaseAtEnd();
void markJoined(const QThread *thread);
// QThread::exit() ends the loop under Qt's own lock too: the thread that asks for the end calls
// markEndAsked() first, and the ending thread afterEndAsked() once its loop has returned, so that
// what the asker did before is visible to the teardown that the thread's finished() runs.
void markEndAsked(const QThread *thread);
void afterEndAsked();

} // namespace ThreadSanitizer
