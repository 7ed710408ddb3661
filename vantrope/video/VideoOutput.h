#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <mutex>

#include "vantrope/video/ShownPicture.h"

namespace vantrope::internal {

// The latest picture of one video, handed from the thread that decodes or
// captures it to the thread that draws it.
class VideoOutput {
public:
	void present(QImage frame) {
		std::lock_guard<std::mutex> lock(mMutex);
		if (!frame.isNull()) ++mPresented;
		++mChanges;
		mFrame = std::move(frame);
		mPicture.reset();
	}
	// A decoded picture, converted when it is first drawn; null blanks the output.
	void present(std::shared_ptr<const ShownPicture> picture) {
		std::lock_guard<std::mutex> lock(mMutex);
		if (picture) ++mPresented;
		++mChanges;
		mPicture = std::move(picture);
		mFrame = QImage();
	}
	// How many pictures were presented so far, a blank one aside.
	uint64_t presented() const {
		std::lock_guard<std::mutex> lock(mMutex);
		return mPresented;
	}
	// Counts every present, a blank one included: a window redraws only when it moved on.
	uint64_t changes() const {
		std::lock_guard<std::mutex> lock(mMutex);
		return mChanges;
	}
	// The latest picture as presented, taken at once: decoded, or an image; neither when blank.
	struct Latest {
		std::shared_ptr<const ShownPicture> picture;
		QImage image;
		QSize size() const {
			return picture ? QSize(picture->picture().width, picture->picture().height) : image.size();
		}
		bool isSameAs(const Latest &other) const {
			return picture == other.picture && image.cacheKey() == other.image.cacheKey();
		}
	};
	Latest latest() const {
		std::lock_guard<std::mutex> lock(mMutex);
		return {mPicture, mFrame};
	}
	// A shallow copy: the pixels are shared until the next present. A decoded picture is
	// converted here, outside the lock, so that presenting never waits for it.
	QImage frame() const {
		const Latest shown = latest();
		return shown.picture ? shown.picture->image() : shown.image;
	}
	// The latest decoded picture as it came, unconverted; null when the latest was an image.
	std::shared_ptr<const ShownPicture> picture() const {
		std::lock_guard<std::mutex> lock(mMutex);
		return mPicture;
	}

private:
	mutable std::mutex mMutex;
	QImage mFrame;
	std::shared_ptr<const ShownPicture> mPicture;
	uint64_t mPresented = 0;
	uint64_t mChanges = 0;
};

} // namespace vantrope::internal
