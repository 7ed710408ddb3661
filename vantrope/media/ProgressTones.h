#pragma once

#include <cstdint>
#include <vector>

namespace vantrope::media {

// The tones a user hears of a call's progress, in the cadences most telephone networks use.
enum class ProgressTone { Ringback, Busy, CallEnded, CallWaiting };

// The mono samples of `tone` at `rate`: one round of the ringback, which loops while the peer
// rings, and the whole of the others. None lasts longer than five seconds.
std::vector<int16_t> progressTone(ProgressTone tone, int rate);

} // namespace vantrope::media
