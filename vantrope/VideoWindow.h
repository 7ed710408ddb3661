#pragma once

#include <cstdint>
#include <memory>

namespace vantrope {

namespace internal {
class VideoOutput;
}

// A native window id the library gave (a renderer it made, which Qt Quick owns), watched without
// being kept: whether that renderer still lives, and how often its picture changed. Any thread.
class VideoWindow {
public:
	VideoWindow() = default;
	// The renderer `windowId` names now; none for null, an unknown id or a deleted renderer.
	explicit VideoWindow(const void *windowId);

	bool isLive() const;
	// Whether `windowId` still names this renderer: a new renderer may take a deleted one's address.
	bool isNamedBy(const void *windowId) const;
	// Every picture presented so far, a blank one included; 0 once the renderer is gone.
	uint64_t changes() const;

private:
	std::weak_ptr<internal::VideoOutput> mOutput;
};

} // namespace vantrope
