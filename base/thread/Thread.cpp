#include "base/thread/Thread.h"

#include "base/LogCategories.h"
#include "base/thread/ThreadSanitizer.h"

#include <QCoreApplication>
#include <clocale>

namespace {
std::atomic<Thread *> gSipThread{nullptr};
std::atomic<QThread *> gModelThread{nullptr};
} // namespace

Thread::Thread(QObject *parent) : QThread(parent) {
	ThreadSanitizer::installEventHook();
}

Thread::~Thread() {
	auto context = mContextObject.load(std::memory_order_acquire);
	if (!context) return;
	// A finished thread processes no more events: a deferred deletion would never run.
	if (isFinished())
		delete context;
	else
		context->deleteLater();
}

void Thread::run() {
	qCInfo(lcThread) << "Thread is running";
	mContextObject.store(new QObject(), std::memory_order_release);
	// Linux has no ".UTF8" locale name: this is its equivalent.
	setlocale(LC_CTYPE, "C.UTF-8");
	int result;
	do {
		result = exec();
	} while (result > 0);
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

bool Thread::isInSipThread() {
	auto sipThread = getSipThread();
	return sipThread && QThread::currentThread() == sipThread;
}

bool Thread::checkSipThread(const QString &caller) {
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
