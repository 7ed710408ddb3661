#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "vantrope/Enums.h"

namespace vantrope {

// What a call shares as its video: a screen, a window or an area of a screen.
// The SIP thread changes it while a capture thread reads it, so its one pair of
// values is read and written whole under a lock.
class VideoSourceDescriptor {
public:
	struct ScreenSharing {
		VideoSourceScreenSharingType type = VideoSourceScreenSharingType::Display;
		// The window handle, or the display index sign-extended to pointer width.
		void *payload = nullptr;
		bool operator==(const ScreenSharing &) const = default;
	};

	VideoSourceDescriptor() = default;
	VideoSourceDescriptor(const VideoSourceDescriptor &other) : mScreenSharing(other.getScreenSharingSource()) {}
	VideoSourceDescriptor &operator=(const VideoSourceDescriptor &) = delete;

	std::shared_ptr<VideoSourceDescriptor> clone() const { return std::make_shared<VideoSourceDescriptor>(*this); }

	VideoSourceScreenSharingType getScreenSharingType() const { return getScreenSharingSource().type; }
	void *getScreenSharing() const { return getScreenSharingSource().payload; }
	void setScreenSharing(VideoSourceScreenSharingType type, void *payload) {
		std::lock_guard<std::mutex> lock(mMutex);
		mScreenSharing = {type, payload};
	}
	// Type and payload of one moment, for a reader in another thread.
	ScreenSharing getScreenSharingSource() const {
		std::lock_guard<std::mutex> lock(mMutex);
		return mScreenSharing;
	}

	// The payload of a display index, and back.
	static void *displayPayload(int index) { return reinterpret_cast<void *>(static_cast<intptr_t>(index)); }
	static int displayIndex(void *payload) { return static_cast<int>(reinterpret_cast<intptr_t>(payload)); }

private:
	mutable std::mutex mMutex;
	ScreenSharing mScreenSharing;
};

// The size of a video picture by its usual name.
class VideoDefinition {
public:
	VideoDefinition(std::string name, int width, int height) : mName(std::move(name)), mWidth(width), mHeight(height) {}
	std::string getName() const { return mName; }
	int getWidth() const { return mWidth; }
	int getHeight() const { return mHeight; }

private:
	std::string mName;
	int mWidth;
	int mHeight;
};

} // namespace vantrope
