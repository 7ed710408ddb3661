#pragma once

#include <functional>
#include <memory>

#include "vantrope/media/AudioIo.h"

namespace vantrope::media {

// A capture whose frames `tap` sees, and may change, once read.
using CaptureTap = std::function<void(int16_t *samples, size_t count, int rate)>;
std::unique_ptr<AudioCapture> tapCapture(std::unique_ptr<AudioCapture> capture, CaptureTap tap);
// A playback whose frames `tap` sees once written.
using PlaybackTap = std::function<void(const int16_t *samples, size_t count, int rate)>;
std::unique_ptr<AudioPlayback> tapPlayback(std::unique_ptr<AudioPlayback> playback, PlaybackTap tap);

} // namespace vantrope::media
