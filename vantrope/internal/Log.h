#pragma once

#include <string>

#include "vantrope/Enums.h"

namespace vantrope::internal {

// The library's own log lines, under the domain "vantrope".
void logLine(LogLevel level, const std::string &message);

inline void logDebug(const std::string &message) {
	logLine(LogLevel::Debug, message);
}
inline void logMessage(const std::string &message) {
	logLine(LogLevel::Message, message);
}
inline void logWarning(const std::string &message) {
	logLine(LogLevel::Warning, message);
}
inline void logError(const std::string &message) {
	logLine(LogLevel::Error, message);
}

} // namespace vantrope::internal
