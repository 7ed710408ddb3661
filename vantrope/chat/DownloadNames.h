#pragma once

#include <string>

namespace vantrope::internal {

// The name a received file may take on this machine: its last component only (a peer's
// "../" or "/" leads nowhere), without control characters, at most 255 bytes with its
// extension kept. Empty when nothing usable is left ("", ".", "..").
std::string safeFileName(const std::string &received);

// A path in `folder` for the file `name` that overwrites nothing: "name.ext", else the first free
// of "name (1).ext" … "name (99).ext". Empty when the name is unusable or all are taken.
std::string freeDownloadPath(const std::string &folder, const std::string &name);

} // namespace vantrope::internal
