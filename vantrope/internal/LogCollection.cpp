/*
 * Appends timestamped lines to a log file and rotates a small numbered set when the current file
 * would grow too large. write() holds the mutex while it formats, shortens, opens, rotates and
 * writes. The *Locked methods rely on their caller holding that mutex, which is not recursive, so
 * they must not call the public methods. A new path or prefix just closes the file; the next
 * write() opens the other one.
 */
#include "vantrope/internal/LogCollection.h"

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include "vantrope/PrivateFiles.h"

namespace vantrope::internal {

namespace {
const char *levelName(LogLevel level) {
	switch (level) {
	case LogLevel::Debug:
		return "DEBUG";
	case LogLevel::Trace:
		return "TRACE";
	case LogLevel::Message:
		return "MESSAGE";
	case LogLevel::Warning:
		return "WARNING";
	case LogLevel::Error:
		return "ERROR";
	case LogLevel::Fatal:
		return "FATAL";
	}
	return "MESSAGE";
}

std::string timestamp() {
	timeval now{};
	gettimeofday(&now, nullptr);
	tm local{};
	localtime_r(&now.tv_sec, &local);
	char text[32];
	const size_t length = strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
	char millis[8];
	// 45678 microseconds print as ":045".
	snprintf(millis, sizeof(millis), ":%03d", static_cast<int>(now.tv_usec / 1000));
	return std::string(text, length) + millis;
}

bool writeAll(int fd, const char *data, size_t size) {
	while (size > 0) {
		// write(2) may take only part of the data, so the loop resumes where it stopped.
		const ssize_t written = ::write(fd, data, size);
		if (written < 0) return false;
		data += written;
		size -= static_cast<size_t>(written);
	}
	return true;
}
} // namespace

LogCollection &LogCollection::instance() {
	static LogCollection collection;
	return collection;
}

void LogCollection::setPath(const std::string &path) {
	std::lock_guard<std::mutex> lock(mMutex);
	if (path == mPath) return;
	closeLocked();
	mPath = path;
}

std::string LogCollection::getPath() const {
	std::lock_guard<std::mutex> lock(mMutex);
	return mPath;
}

void LogCollection::setPrefix(const std::string &prefix) {
	std::lock_guard<std::mutex> lock(mMutex);
	if (prefix == mPrefix || prefix.empty()) return;
	closeLocked();
	mPrefix = prefix;
}

std::string LogCollection::getPrefix() const {
	std::lock_guard<std::mutex> lock(mMutex);
	return mPrefix;
}

void LogCollection::setMaxFileSize(size_t size) {
	std::lock_guard<std::mutex> lock(mMutex);
	// A line needs room: a few hundred bytes is the least that makes sense.
	mMaxSize = size < 256 ? 256 : size;
}

void LogCollection::setState(LogCollectionState state) {
	std::lock_guard<std::mutex> lock(mMutex);
	mState = state;
	if (state == LogCollectionState::Disabled) closeLocked();
}

LogCollectionState LogCollection::getState() const {
	std::lock_guard<std::mutex> lock(mMutex);
	return mState;
}

void LogCollection::reset() {
	std::lock_guard<std::mutex> lock(mMutex);
	// Closed first: an open descriptor would go on writing to the deleted file.
	closeLocked();
	if (mPath.empty()) return;
	for (int index = 0; index < kKeptFiles; ++index)
		::unlink(fileName(index).c_str());
}

// With path "/tmp/l" and prefix "app", index 0 gives "/tmp/l/app.log" and index 2
// "/tmp/l/app2.log".
std::string LogCollection::fileName(int index) const {
	std::string name = mPath;
	if (!name.empty() && name.back() != '/') name += '/';
	name += mPrefix;
	if (index > 0) name += std::to_string(index);
	return name + ".log";
}

bool LogCollection::openLocked() {
	if (mFd >= 0) return true;
	if (mPath.empty()) return false;
	// Owner-only, and never through a link: the lines may name the user's peers. A file an older
	// version left wider is narrowed without a line about it: this is the log itself.
	const int fd = openPrivateFile(fileName(0), O_WRONLY | O_APPEND);
	if (fd < 0) return false;
	struct stat info {};
	// Lines are appended to an existing file, so counting starts from its present size.
	mSize = fstat(fd, &info) == 0 ? static_cast<size_t>(info.st_size) : 0;
	mFd = fd;
	return true;
}

void LogCollection::closeLocked() {
	// Set to -1 before the close, because currentFd() reads it without the mutex.
	const int fd = mFd.exchange(-1);
	if (fd >= 0) ::close(fd);
	mSize = 0;
}

void LogCollection::rotateLocked() {
	closeLocked();
	::unlink(fileName(kKeptFiles - 1).c_str());
	// Highest index first: with three files, 1 becomes 2, then 0 becomes 1. The other way round, 0
	// would replace 1 before it had moved.
	for (int index = kKeptFiles - 2; index >= 0; --index)
		::rename(fileName(index).c_str(), fileName(index + 1).c_str());
}

void LogCollection::write(const std::string &domain, LogLevel level, const std::string &message) {
	std::lock_guard<std::mutex> lock(mMutex);
	if (mState == LogCollectionState::Disabled) return;
	std::string line = timestamp() + " [" + domain + "] " + levelName(level) + " " + message + "\n";
	// No file may grow past the maximum, not even for one long line.
	if (line.size() > mMaxSize) {
		// With a maximum of 256, a 300-byte line is cut to 255 bytes, the newline included.
		line.resize(mMaxSize - 1);
		line.back() = '\n';
	}
	if (!openLocked()) return;
	// With a maximum of 1000 and 900 bytes in the file, a 100-byte line still fits and a 101-byte
	// one rotates.
	if (mSize + line.size() > mMaxSize) {
		rotateLocked();
		if (!openLocked()) return;
	}
	if (writeAll(mFd, line.data(), line.size())) mSize += line.size();
}

} // namespace vantrope::internal
