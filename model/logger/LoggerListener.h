#pragma once

#include "vantrope/LoggingService.h"

#include <QObject>

// Reports each line the library writes, in the thread that writes it.
class LoggerListener : public QObject, public vantrope::LoggingServiceListener {
	Q_OBJECT
public:
	LoggerListener();

	void onLogMessageWritten(const std::shared_ptr<vantrope::LoggingService> &logService, const std::string &domain,
	                         vantrope::LogLevel level, const std::string &message) override;

signals:
	void logReceived(const std::shared_ptr<vantrope::LoggingService> &logService, const std::string &domain,
	                 vantrope::LogLevel level, const std::string &message);
};
