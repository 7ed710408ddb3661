#pragma once

// The application's SIP thread for a benchmark's main(): started, and ready once
// its context object exists (bounded wait).

#include "app/App.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

namespace bench {

// Before the application exists: the offscreen platform unless told otherwise, and every folder the
// program writes to inside `home`, so the user's own configuration is never touched.
inline void isolate(const QTemporaryDir &home) {
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
	for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
		qputenv(variable, home.path().toUtf8() + "/" + variable);
}

inline bool startSipThread() {
	Thread *sipThread = App::getSipThread();
	sipThread->start(QThread::InheritPriority);
	QDeadlineTimer deadline(10000);
	while (!sipThread->getContextObject() && !deadline.hasExpired())
		QThread::msleep(1);
	return sipThread->getContextObject() != nullptr;
}

// Runs `job` in the SIP thread and waits for it.
template <class Job> void inSipThread(Job job) {
	ThreadSanitizer::blockingCall(App::getSipThread()->getContextObject(), job);
}

// Every crossing asked for so far has arrived: the SIP thread has run them all once a call to it returns.
inline void drain() {
	for (int round = 0; round < 3; ++round) {
		inSipThread([]() {});
		QCoreApplication::sendPostedEvents();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	}
}

} // namespace bench
