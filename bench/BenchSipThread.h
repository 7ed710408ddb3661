#pragma once

// The application's SIP thread for a benchmark's main(): started, and ready once
// its context object exists (bounded wait).

#include "app/App.h"
#include "app/thread/Thread.h"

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

} // namespace bench
