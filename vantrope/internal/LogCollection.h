#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>

#include "vantrope/Enums.h"

namespace vantrope::internal {

// The log files: "<prefix>.log" in the collection folder, rotated to
// "<prefix>1.log" … when the next line would make it larger than the maximum
// size. Written with plain write(2) calls, so a crash loses no finished line.
class LogCollection {
public:
	static LogCollection &instance();
	// How many files the collection keeps, the current one included.
	static constexpr int kKeptFiles = 3;

	void setPath(const std::string &path);
	std::string getPath() const;
	void setPrefix(const std::string &prefix);
	std::string getPrefix() const;
	void setMaxFileSize(size_t size);
	void setState(LogCollectionState state);
	LogCollectionState getState() const;
	// Deletes every file of the collection; writing starts again in a new file.
	void reset();

	void write(const std::string &domain, LogLevel level, const std::string &message);

	// The descriptor of the current file, for the crash handler (-1 when none).
	int currentFd() const { return mFd.load(); }

private:
	std::string fileName(int index) const;
	bool openLocked();
	void closeLocked();
	void rotateLocked();

	mutable std::mutex mMutex;
	std::string mPath;
	std::string mPrefix = "vantrope";
	size_t mMaxSize = 10 * 1024 * 1024;
	LogCollectionState mState = LogCollectionState::Disabled;
	std::atomic<int> mFd{-1};
	size_t mSize = 0;
};

} // namespace vantrope::internal
