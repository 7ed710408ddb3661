#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "vantrope/Enums.h"
#include "vantrope/internal/ListenerList.h"

namespace vantrope {

class LoggingService;

class LoggingServiceListener {
public:
	virtual ~LoggingServiceListener() = default;
	// Called for every line written, in the thread that wrote it.
	virtual void onLogMessageWritten(const std::shared_ptr<LoggingService> &logService, const std::string &domain,
	                                 LogLevel level, const std::string &message) {}
};

// The process-wide log: every line goes to the listeners and, when it is
// enabled, to the log collection. Usable from any thread.
class LoggingService : public std::enable_shared_from_this<LoggingService> {
public:
	static std::shared_ptr<LoggingService> get();

	// The domain of the lines written through debug() … fatal().
	void setDomain(const std::string &domain);
	std::string getDomain() const;

	// Lines below this level are dropped.
	void setLogLevel(LogLevel level);
	unsigned getLogLevelMask() const { return mMask; }

	// Writes a stack trace into the log when the process crashes.
	void enableStackTraceDumps(bool enable);

	void addListener(const std::shared_ptr<LoggingServiceListener> &listener);
	void removeListener(const std::shared_ptr<LoggingServiceListener> &listener);

	void debug(const std::string &message);
	void trace(const std::string &message);
	void message(const std::string &message);
	void warning(const std::string &message);
	void error(const std::string &message);
	void fatal(const std::string &message);

	// A line of an explicit domain (the library writes its own lines this way).
	void write(const std::string &domain, LogLevel level, const std::string &message);

private:
	mutable std::mutex mMutex;
	std::string mDomain;
	std::atomic<unsigned> mMask{~0u};
	internal::ListenerList<LoggingServiceListener> mListeners;
};

} // namespace vantrope
