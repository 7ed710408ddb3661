#include "base/thread/Thread.h"

#include "app/App.h"
#include "base/LogCategories.h"
#include "base/thread/ThreadSanitizer.h"

#include <QCoreApplication>
#include <clocale>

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

bool Thread::isInSipThread() {
	auto sipThread = App::getSipThread();
	return sipThread && QThread::currentThread() == sipThread;
}

bool Thread::checkSipThread(const QString &caller) {
	if (!App::getInstance() || isInSipThread()) return true;
	qCCritical(lcThread).noquote() << "[Thread] Not processing in Vantrope thread from " << caller;
	return false;
}

bool Thread::checkMainThread(const QString &caller) {
	auto app = QCoreApplication::instance();
	if (!app || QThread::currentThread() == app->thread()) return true;
	qCCritical(lcThread).noquote() << "[Thread] Not processing in Main thread from " << caller;
	return false;
}
