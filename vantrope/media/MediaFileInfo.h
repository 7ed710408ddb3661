#pragma once

#include <string>

namespace vantrope::media {

// What the recordings and the player need to know of a media file, read from
// its container without decoding: WAV, and Matroska as the call recorder writes it.
struct MediaFileInfo {
	bool readable = false;
	int durationMs = 0;
	bool hasVideo = false;
};

MediaFileInfo probeMediaFile(const std::string &path);

} // namespace vantrope::media
