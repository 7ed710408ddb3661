#pragma once

#include <QImage>
#include <mutex>

namespace vantrope::internal {

// The latest picture of one video, handed from the thread that decodes or
// captures it to the thread that draws it.
class VideoOutput {
public:
	void present(QImage frame) {
		std::lock_guard<std::mutex> lock(mMutex);
		mFrame = std::move(frame);
	}
	// A shallow copy: the pixels are shared until the next present.
	QImage frame() const {
		std::lock_guard<std::mutex> lock(mMutex);
		return mFrame;
	}

private:
	mutable std::mutex mMutex;
	QImage mFrame;
};

} // namespace vantrope::internal
