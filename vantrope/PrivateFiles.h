#pragma once

#include <string>
#include <string_view>
#include <vector>

// Owner-only storage for what the program keeps about the user: folders 0700,
// files 0600 from their first byte. The modes go to mkdir(2) and open(2)
// directly; the umask is never changed, since it is process-wide and other
// threads create files meanwhile. Files the user asked for in a folder of their
// own choosing (downloads, recordings) do not come here: they follow the umask.
//
// Nothing here logs (the log files themselves are opened through it): what a
// call narrowed is handed back, and the caller logs it, one line a path.
namespace vantrope {

struct NarrowedPath {
	std::string path;
	unsigned from = 0; // permission bits found
	unsigned to = 0;   // permission bits left
	std::string describe() const;
};
using NarrowedPaths = std::vector<NarrowedPath>;

// Creates the folder and every missing parent 0700. Existing folders are kept
// as they are. False, with errno set, when a level cannot be made or is not a
// folder.
bool makePrivateDir(const std::string &path);

// Opens `path` with `flags` (O_WRONLY or O_RDWR, with O_APPEND or O_TRUNC as
// needed), creating it 0600. A symbolic link in its place is refused (ELOOP),
// and so is anything but a regular file; an existing file open to others is
// narrowed through the descriptor before a byte is written. The descriptor,
// or -1 with errno set.
int openPrivateFile(const std::string &path, int flags, NarrowedPaths *narrowed = nullptr);

// An empty 0600 file when nothing has that name; an existing one keeps its
// content and is narrowed if open to others.
bool createPrivateFile(const std::string &path, NarrowedPaths *narrowed = nullptr);

// Replaces the file's content atomically: a new 0600 file beside it, written,
// synced and renamed over the old one. A link at `path` is saved through when
// it is the user's own, and replaced when another user made it. On failure the
// old content is intact and `error` says why.
bool savePrivateFile(const std::string &path, std::string_view data, std::string *error = nullptr);
// The same, with `owner` as the user whose links are saved through.
bool savePrivateFileAs(unsigned owner, const std::string &path, std::string_view data, std::string *error = nullptr);

// Takes group and other permissions away from each existing path: a folder
// together with everything beneath it, a file alone. Symbolic links are never
// followed, and only folders and regular files are changed.
NarrowedPaths narrowAtStart(const std::vector<std::string> &paths);

} // namespace vantrope
