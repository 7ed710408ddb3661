/*
 * Filters log lines by level and hands the remaining ones to the log collection, then to the
 * listeners. The per-level methods add the shared domain and go through write(), which callers
 * with a domain of their own use directly. mMutex guards the domain and the listener list, while
 * the level mask is atomic and is read without it.
 */
#include "vantrope/LoggingService.h"

#include "vantrope/internal/CrashTrace.h"
#include "vantrope/internal/LogCollection.h"

namespace vantrope {

std::shared_ptr<LoggingService> LoggingService::get() {
	static const std::shared_ptr<LoggingService> instance = std::make_shared<LoggingService>();
	return instance;
}

void LoggingService::setDomain(const std::string &domain) {
	std::lock_guard<std::mutex> lock(mMutex);
	mDomain = domain;
}

std::string LoggingService::getDomain() const {
	std::lock_guard<std::mutex> lock(mMutex);
	return mDomain;
}

void LoggingService::setLogLevel(LogLevel level) {
	// Every level from this one up.
	const auto bit = static_cast<unsigned>(level);
	// Clears the bits below the level's own, which relies on each level being a single bit: for a
	// value of 4, 4 - 1 is 3, and ~3 keeps bit 4 and everything above.
	mMask = ~(bit - 1u);
}

void LoggingService::enableStackTraceDumps(bool enable) {
	internal::CrashTrace::enable(enable);
}

void LoggingService::addListener(const std::shared_ptr<LoggingServiceListener> &listener) {
	std::lock_guard<std::mutex> lock(mMutex);
	mListeners.add(listener);
}

void LoggingService::removeListener(const std::shared_ptr<LoggingServiceListener> &listener) {
	std::lock_guard<std::mutex> lock(mMutex);
	mListeners.remove(listener);
}

void LoggingService::debug(const std::string &text) {
	write(getDomain(), LogLevel::Debug, text);
}
void LoggingService::trace(const std::string &text) {
	write(getDomain(), LogLevel::Trace, text);
}
void LoggingService::message(const std::string &text) {
	write(getDomain(), LogLevel::Message, text);
}
void LoggingService::warning(const std::string &text) {
	write(getDomain(), LogLevel::Warning, text);
}
void LoggingService::error(const std::string &text) {
	write(getDomain(), LogLevel::Error, text);
}
void LoggingService::fatal(const std::string &text) {
	write(getDomain(), LogLevel::Fatal, text);
}

void LoggingService::write(const std::string &domain, LogLevel level, const std::string &text) {
	// Tested before any other work, so a dropped line reaches neither the collection nor a
	// listener.
	if ((mMask & static_cast<unsigned>(level)) == 0) return;
	internal::LogCollection::instance().write(domain, level, text);
	internal::ListenerList<LoggingServiceListener> listeners;
	{
		std::lock_guard<std::mutex> lock(mMutex);
		listeners = mListeners;
	}
	// Outside the lock: a listener may log in turn.
	const auto self = shared_from_this();
	listeners.notify(
	    [&](LoggingServiceListener &listener) { listener.onLogMessageWritten(self, domain, level, text); });
}

} // namespace vantrope
