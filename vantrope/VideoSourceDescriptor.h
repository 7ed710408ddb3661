#pragma once

#include <memory>
#include <string>

#include "vantrope/Enums.h"

namespace vantrope {

// What a call shares as its video: a screen, a window or an area of a screen.
class VideoSourceDescriptor {
public:
	std::shared_ptr<VideoSourceDescriptor> clone() const { return std::make_shared<VideoSourceDescriptor>(*this); }

	VideoSourceScreenSharingType getScreenSharingType() const { return mType; }
	// The screen's index for a display, else -1.
	int getScreenSharing() const { return mType == VideoSourceScreenSharingType::Display ? mScreen : -1; }
	void setScreenSharing(VideoSourceScreenSharingType type, int screen) {
		mType = type;
		mScreen = screen;
	}

private:
	VideoSourceScreenSharingType mType = VideoSourceScreenSharingType::Display;
	int mScreen = -1;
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
