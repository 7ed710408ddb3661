#pragma once

#include <memory>

namespace vantrope {
class Call;

// The headset requests as a call's listeners hear them, raised on the call a test names, for the
// relays of those no telephony key makes (hold, resume) or makes on that call; the keys themselves
// come through testing/HeadsetDevices.h. The listeners hear of it inside the next Core::iterate.
namespace testing {

enum class HeadsetButton { Answer, End, Hold, MuteToggle, Reject, Resume };

void pressHeadsetButton(const std::shared_ptr<Call> &call, HeadsetButton button, bool mute = false);

} // namespace testing
} // namespace vantrope
