#pragma once

// The application's SIP thread for a benchmark's main(): started, and ready once
// its context object exists (bounded wait).

#include "app/App.h"
#include "app/thread/Thread.h"

#include <QDeadlineTimer>
#include <QThread>

namespace bench {

inline bool startSipThread() {
	Thread *sipThread = App::getSipThread();
	sipThread->start(QThread::InheritPriority);
	QDeadlineTimer deadline(10000);
	while (!sipThread->getContextObject() && !deadline.hasExpired())
		QThread::msleep(1);
	return sipThread->getContextObject() != nullptr;
}

} // namespace bench
