#pragma once

#include <functional>
#include <memory>

namespace vantrope {
class Core;
class CoreListener;

// Events no peer on the loopback can raise (a version check against the vendor's
// server, a QR code in front of a camera, a conference server's information):
// tests raise them here. Listeners hear of them inside the next Core::iterate,
// like every event of the core.
namespace testing {

void raiseCoreEvent(const std::shared_ptr<Core> &core,
                    std::function<void(CoreListener &, const std::shared_ptr<Core> &)> event);

} // namespace testing
} // namespace vantrope
