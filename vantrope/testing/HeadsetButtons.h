#pragma once

#include <memory>

namespace vantrope {
class Call;

// A desktop has no headset the library could listen to: tests press its buttons here.
// The call's listeners hear of the press inside the next Core::iterate.
namespace testing {

enum class HeadsetButton { Answer, End, Hold, MuteToggle, Reject, Resume };

void pressHeadsetButton(const std::shared_ptr<Call> &call, HeadsetButton button, bool mute = false);

} // namespace testing
} // namespace vantrope
