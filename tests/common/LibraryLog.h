#pragma once

// The SIP library's own log lines, which Qt's message handler never sees: the
// tests read them to check what was written, and that no secret was.

#include "vantrope/LoggingService.h"

#include <QMutex>
#include <QStringList>
#include <algorithm>
#include <memory>

class LibraryLog : public vantrope::LoggingServiceListener {
public:
	// Listening from now on, debug lines included.
	static std::shared_ptr<LibraryLog> install() {
		auto log = std::make_shared<LibraryLog>();
		vantrope::LoggingService::get()->setLogLevel(vantrope::LogLevel::Debug);
		vantrope::LoggingService::get()->addListener(log);
		return log;
	}
	static void uninstall(const std::shared_ptr<LibraryLog> &log) {
		vantrope::LoggingService::get()->removeListener(log);
	}

	void onLogMessageWritten(const std::shared_ptr<vantrope::LoggingService> &, const std::string &, vantrope::LogLevel,
	                         const std::string &message) override {
		QMutexLocker locker(&mMutex);
		mLines << QString::fromStdString(message);
	}
	QStringList lines() const {
		QMutexLocker locker(&mMutex);
		return mLines;
	}
	bool contains(const QString &text) const {
		QMutexLocker locker(&mMutex);
		return std::any_of(mLines.begin(), mLines.end(), [&](const QString &line) { return line.contains(text); });
	}

private:
	mutable QMutex mMutex;
	QStringList mLines;
};
