#pragma once

#include <QImage>
#include <cstdint>
#include <mutex>

namespace vantrope::internal {

// The latest picture of one video, handed from the thread that decodes or
// captures it to the thread that draws it.
class VideoOutput {
public:
	void present(QImage frame) {
		std::lock_guard<std::mutex> lock(mMutex);
		if (!frame.isNull()) ++mPresented;
		mFrame = std::move(frame);
	}
	// How many pictures were presented so far, a blank one aside.
	uint64_t presented() const {
		std::lock_guard<std::mutex> lock(mMutex);
		return mPresented;
	}
	// A shallow copy: the pixels are shared until the next present.
	QImage frame() const {
		std::lock_guard<std::mutex> lock(mMutex);
		return mFrame;
	}

private:
	mutable std::mutex mMutex;
	QImage mFrame;
	uint64_t mPresented = 0;
};

} // namespace vantrope::internal
