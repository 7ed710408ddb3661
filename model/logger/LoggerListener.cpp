#include "model/logger/LoggerListener.h"

LoggerListener::LoggerListener() : QObject(nullptr) {}

void LoggerListener::onLogMessageWritten(const std::shared_ptr<vantrope::LoggingService> &logService,
                                         const std::string &domain, vantrope::LogLevel level,
                                         const std::string &message) {
	emit logReceived(logService, domain, level, message);
}
