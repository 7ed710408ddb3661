/*
 * Runs an event loop in its own thread and gives other threads a QObject to queue work onto.
 * startAndWaitForContext() starts it and blocks until run() has made that object; stop() asks the
 * loop to end and waits, leaving the object for the destructor to delete. Two process-wide atomic
 * pointers record the SIP and model threads; they own nothing, so whoever sets them must clear
 * them before the thread goes.
 */
#include "base/thread/Thread.h"

#include "base/LogCategories.h"
#include "base/thread/ThreadSanitizer.h"

#include <QCoreApplication>
#include <chrono>
#include <clocale>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {
std::atomic<Thread *> gSipThread{nullptr};
std::atomic<QThread *> gModelThread{nullptr};
} // namespace

Thread::Thread(QObject *parent) : QThread(parent) {
	ThreadSanitizer::installEventHook();
}

Thread::~Thread() {
	const bool finished = isFinished();
	if (finished) ThreadSanitizer::markJoined(this);
	auto context = mContextObject.load(std::memory_order_acquire);
	if (!context) return;
	// A finished thread processes no more events: a deferred deletion would never run.
	if (finished)
		delete context;
	else
		context->deleteLater();
}

void Thread::run() {
	qCInfo(lcThread) << "Thread is running";
	ThreadSanitizer::releaseAtEnd();
	// Made here because a QObject belongs to the thread that creates it, and the constructor runs
	// in another one. The store comes before the signal, whose listeners may fetch the object at
	// once.
	mContextObject.store(new QObject(), std::memory_order_release);
	emit contextObjectCreated();
	// Linux has no ".UTF8" locale name: this is its equivalent.
	setlocale(LC_CTYPE, "C.UTF-8");
	int result;
	// A positive exit code enters the loop again: exit(1) restarts it, while the exit(0) of stop()
	// lets the thread end.
	do {
		result = exec();
	} while (result > 0);
	ThreadSanitizer::afterEndAsked();
}

QObject *Thread::getContextObject() const {
	return mContextObject.load(std::memory_order_acquire);
}

Thread *Thread::getSipThread() {
	return gSipThread.load(std::memory_order_acquire);
}

void Thread::setSipThread(Thread *thread) {
	gSipThread.store(thread, std::memory_order_release);
}

QThread *Thread::getModelThread() {
	return gModelThread.load(std::memory_order_acquire);
}

void Thread::setModelThread(QThread *thread) {
	gModelThread.store(thread, std::memory_order_release);
}

bool Thread::moveToModelThread(QObject *object) {
	QThread *thread = getModelThread();
	if (!thread) return false;
	object->moveToThread(thread);
	return true;
}

bool Thread::startAndWaitForContext(int timeoutMs) {
	// Shared with the handler, which may still run after a wait that gave up. The standard lock is
	// one the sanitizer sees.
	struct Ready {
		std::mutex mutex;
		std::condition_variable condition;
		bool created = false;
	};
	auto ready = std::make_shared<Ready>();
	// Connected before start(), or the signal could pass unseen; direct, because a queued handler
	// could need the very thread that blocks below.
	const auto connection = connect(
	    this, &Thread::contextObjectCreated, this,
	    [ready]() {
		    std::lock_guard<std::mutex> lock(ready->mutex);
		    ready->created = true;
		    ready->condition.notify_one();
	    },
	    Qt::DirectConnection);
	start(QThread::InheritPriority);
	std::unique_lock<std::mutex> lock(ready->mutex);
	// The flag covers a signal emitted before this wait begins, and spurious wake-ups.
	ready->condition.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&ready]() { return ready->created; });
	const bool created = ready->created;
	lock.unlock();
	disconnect(connection);
	return created;
}

bool Thread::stop(int timeoutMs) {
	ThreadSanitizer::markEndAsked(this);
	exit(0);
	if (wait(QDeadlineTimer(timeoutMs))) {
		ThreadSanitizer::markJoined(this);
		return true;
	}
	qCCritical(lcThread).noquote()
	    << QStringLiteral("[Thread] Still running %1 ms after it was asked to end").arg(timeoutMs);
	return false;
}

bool Thread::isInSipThread() {
	auto sipThread = getSipThread();
	return sipThread && QThread::currentThread() == sipThread;
}

bool Thread::checkSipThread(const QString &caller) {
	// With no SIP thread recorded the check passes, although isInSipThread() returns false then.
	if (!getSipThread() || isInSipThread()) return true;
	qCCritical(lcThread).noquote() << "[Thread] Not processing in Vantrope thread from " << caller;
	return false;
}

bool Thread::checkMainThread(const QString &caller) {
	auto app = QCoreApplication::instance();
	if (!app || QThread::currentThread() == app->thread()) return true;
	qCCritical(lcThread).noquote() << "[Thread] Not processing in Main thread from " << caller;
	return false;
}
