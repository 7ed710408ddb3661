/*
 * Passes each library log line on to LoggingService under one fixed domain.
 */
#include "vantrope/internal/Log.h"

#include "vantrope/LoggingService.h"

namespace vantrope::internal {

void logLine(LogLevel level, const std::string &message) {
	LoggingService::get()->write("vantrope", level, message);
}

} // namespace vantrope::internal
