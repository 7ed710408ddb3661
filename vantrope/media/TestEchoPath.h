#pragma once

#include <memory>

#include "vantrope/media/AudioIo.h"

namespace vantrope::media {

// Test interface: a speaker heard by a microphone, between the null devices. What the
// playback plays comes back into the capture `delayMs` later, multiplied by `gain`.
struct TestEchoPath {
	float gain = 0;
	int delayMs = 0;
	bool isSet() const { return gain > 0; }
};

// The pair joined by the path; left as they are when the path has no gain.
void addTestEchoPath(const TestEchoPath &path, std::unique_ptr<AudioCapture> &capture,
                     std::unique_ptr<AudioPlayback> &playback);

} // namespace vantrope::media
