/*
 * Runs an event loop with a context object living in it, through which others can reach the
 * thread, and lets code check which thread it is on.
 */
#include "app/thread/Thread.h"

#include "app/App.h"
#include "app/LogCategories.h"

#include <QCoreApplication>
#include <clocale>

Thread::Thread(QObject *parent) : QThread(parent) {
}

Thread::~Thread() {
	// Deleted through its own thread's events, not from the destroying thread.
	if (auto context = mContextObject.load(std::memory_order_acquire)) context->deleteLater();
}

void Thread::run() {
	qCInfo(lcThread) << "Thread is running";
	// Created here to belong to the new thread; getContextObject gives null until then.
	mContextObject.store(new QObject(), std::memory_order_release);
	// Linux has no ".UTF8" locale name: this is its equivalent.
	setlocale(LC_CTYPE, "C.UTF-8");
	int result;
	// A positive exit code restarts the loop; 0 ends it.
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
	qCCritical(lcThread) << "[Thread] Not processing in Vantrope thread from " << qPrintable(caller);
	return false;
}

bool Thread::checkMainThread(const QString &caller) {
	auto app = QCoreApplication::instance();
	if (!app || QThread::currentThread() == app->thread()) return true;
	qCCritical(lcThread) << "[Thread] Not processing in Main thread from " << qPrintable(caller);
	return false;
}
