#include "vantrope/PrivateFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrope {

namespace {
constexpr mode_t kOthers = S_IRWXG | S_IRWXO;

mode_t narrowedMode(mode_t mode) {
	return mode & 07777 & ~kOthers;
}

void record(NarrowedPaths *narrowed, const std::string &path, mode_t from) {
	if (narrowed) narrowed->push_back({path, unsigned(from & 07777), unsigned(narrowedMode(from))});
}

// One folder or regular file, never through a link.
void narrowOne(const std::string &path, NarrowedPaths &narrowed) {
	struct stat info {};
	if (::lstat(path.c_str(), &info) != 0) return;
	if (!S_ISDIR(info.st_mode) && !S_ISREG(info.st_mode)) return;
	if ((info.st_mode & kOthers) == 0) return;
	// Top-down: the folder holding `path` is already closed to others, so nobody
	// else can swap it for a link between lstat and chmod.
	if (::chmod(path.c_str(), narrowedMode(info.st_mode)) == 0) record(&narrowed, path, info.st_mode);
}

bool isFolder(const std::string &path) {
	struct stat info {};
	return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool writeAll(int fd, std::string_view data) {
	while (!data.empty()) {
		const ssize_t written = ::write(fd, data.data(), data.size());
		if (written < 0 && errno == EINTR) continue;
		if (written <= 0) return false;
		data.remove_prefix(size_t(written));
	}
	return true;
}
} // namespace

std::string NarrowedPath::describe() const {
	char modes[32];
	std::snprintf(modes, sizeof(modes), "%04o to %04o", from, to);
	return "Narrowed " + path + " to its owner only (" + modes + ")";
}

bool makePrivateDir(const std::string &path) {
	if (path.empty()) {
		errno = ENOENT;
		return false;
	}
	// Each level from the top: "a", "a/b", "a/b/c"; doubled and trailing separators are skipped.
	for (size_t end = 1; end <= path.size(); ++end) {
		if (end < path.size() && path[end] != '/') continue;
		if (path[end - 1] == '/') continue;
		const std::string level = path.substr(0, end);
		if (isFolder(level)) continue;
		if (::mkdir(level.c_str(), 0700) != 0 && !(errno == EEXIST && isFolder(level))) {
			if (errno == EEXIST) errno = ENOTDIR;
			return false;
		}
	}
	return true;
}

int openPrivateFile(const std::string &path, int flags, NarrowedPaths *narrowed) {
	// O_NONBLOCK: a fifo planted there must not hang the caller; it is refused below.
	const int fd = ::open(path.c_str(), flags | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
	if (fd < 0) return -1;
	struct stat info {};
	int error = 0;
	if (::fstat(fd, &info) != 0)
		error = errno;
	else if (!S_ISREG(info.st_mode))
		error = EINVAL;
	else if ((info.st_mode & kOthers) != 0) {
		if (::fchmod(fd, narrowedMode(info.st_mode)) == 0)
			record(narrowed, path, info.st_mode);
		else
			error = errno;
	}
	if (error == 0 && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) error = errno;
	if (error != 0) {
		::close(fd);
		errno = error;
		return -1;
	}
	return fd;
}

bool createPrivateFile(const std::string &path, NarrowedPaths *narrowed) {
	const int fd = openPrivateFile(path, O_WRONLY, narrowed);
	if (fd < 0) return false;
	::close(fd);
	return true;
}

bool savePrivateFile(const std::string &path, std::string_view data, std::string *error) {
	return savePrivateFileAs(::geteuid(), path, data, error);
}

bool savePrivateFileAs(unsigned owner, const std::string &path, std::string_view data, std::string *error) {
	const auto fail = [error](int code) {
		if (error) *error = std::strerror(code);
		errno = code;
		return false;
	};
	// A link the user made (a file kept elsewhere) is saved through; one that
	// someone else planted is replaced, never followed.
	std::string target = path;
	struct stat link {};
	if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && link.st_uid == owner) {
		std::error_code resolveError;
		const auto resolved = std::filesystem::weakly_canonical(path, resolveError);
		if (resolveError) return fail(resolveError.value());
		target = resolved.string();
	}
	std::string temporary = target + ".XXXXXX";
	// mkostemp makes a new file, 0600, and fails rather than open an existing one.
	const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
	if (fd < 0) return fail(errno);
	bool written = writeAll(fd, data) && ::fsync(fd) == 0;
	int failure = errno;
	if (::close(fd) != 0 && written) {
		written = false;
		failure = errno;
	}
	if (written && ::rename(temporary.c_str(), target.c_str()) == 0) return true;
	if (written) failure = errno;
	::unlink(temporary.c_str());
	return fail(failure);
}

NarrowedPaths narrowAtStart(const std::vector<std::string> &paths) {
	namespace fs = std::filesystem;
	NarrowedPaths narrowed;
	for (const auto &path : paths) {
		struct stat info {};
		if (path.empty() || ::lstat(path.c_str(), &info) != 0) continue;
		narrowOne(path, narrowed);
		if (!S_ISDIR(info.st_mode)) continue;
		// Pre-order and without following links to folders: each folder is narrowed before what it holds.
		std::error_code error;
		for (fs::recursive_directory_iterator it(path, fs::directory_options::skip_permission_denied, error), end;
		     !error && it != end; it.increment(error))
			narrowOne(it->path().string(), narrowed);
	}
	return narrowed;
}

} // namespace vantrope
