#include "model/logger/LoggerListener.h"

#include "base/thread/ObjectJobs.h"

#include <QThread>

LoggerListener::LoggerListener(const QObject *receiver) : QObject(nullptr), mReceiver(receiver) {}

void LoggerListener::onLogMessageWritten(const std::shared_ptr<vantrope::LoggingService> &logService,
                                         const std::string &domain, vantrope::LogLevel level,
                                         const std::string &message) {
	// The library also writes from its network thread. The line then goes to the
	// receiver's thread as one job of the receiver's, which the thread sanitizer can
	// follow, where a queued signal would copy its arguments out of its sight.
	if (mReceiver && mReceiver->thread() != QThread::currentThread()) {
		ObjectJobs::queue(mReceiver, [this, logService, domain, level, message]() {
			emit logReceived(logService, domain, level, message);
		});
		return;
	}
	emit logReceived(logService, domain, level, message);
}
