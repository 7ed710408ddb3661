#pragma once

#include "vantrope/LoggingService.h"

#include <QObject>

// Reports each line the library writes, in the thread that writes it.
class LoggerListener : public QObject, public vantrope::LoggingServiceListener {
	Q_OBJECT
public:
	// `receiver` gets the lines written in other threads in its own; it owns this listener.
	explicit LoggerListener(const QObject *receiver = nullptr);

	void onLogMessageWritten(const std::shared_ptr<vantrope::LoggingService> &logService, const std::string &domain,
	                         vantrope::LogLevel level, const std::string &message) override;

signals:
	void logReceived(const std::shared_ptr<vantrope::LoggingService> &logService, const std::string &domain,
	                 vantrope::LogLevel level, const std::string &message);

private:
	const QObject *const mReceiver;
};
