#pragma once

#include <memory>
#include <string>

namespace vantrope {
class Core;

namespace testing {

// Machines without input devices: a descriptor of the test's own (a pipe carrying the kernel's
// `struct input_event` records) is read as one more headset, as long as detection runs. Takes
// `fd`; false (and `fd` closed) when detection is off or `name` is read already. In the core's thread.
bool watchHeadsetDevice(const std::shared_ptr<Core> &core, int fd, const std::string &name);

} // namespace testing
} // namespace vantrope
