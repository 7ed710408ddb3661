#include "model/logger/LoggerListener.h"

#include "base/thread/ThreadSanitizer.h"

#include <QThread>

LoggerListener::LoggerListener(const QObject *receiver) : QObject(nullptr), mReceiver(receiver) {}

void LoggerListener::onLogMessageWritten(const std::shared_ptr<vantrope::LoggingService> &logService,
                                         const std::string &domain, vantrope::LogLevel level,
                                         const std::string &message) {
	// The library also writes from its network thread. The line then goes to the
	// receiver's thread as one posted call, which the thread sanitizer can follow,
	// where a queued signal would copy its arguments out of its sight.
	if (mReceiver && mReceiver->thread() != QThread::currentThread()) {
		QMetaObject::invokeMethod(
		    const_cast<QObject *>(mReceiver),
		    ThreadSanitizer::handOver(mReceiver, [this, logService, domain, level,
		                                          message]() { emit logReceived(logService, domain, level, message); }),
		    Qt::QueuedConnection);
		return;
	}
	emit logReceived(logService, domain, level, message);
}
