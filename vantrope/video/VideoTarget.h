#pragma once

#include <QImage>
#include <memory>
#include <mutex>

#include "vantrope/video/VideoOutput.h"

namespace vantrope::internal {

// Where one video is drawn: the renderer given as its window id. The id is set in
// the core's thread, pictures come from any other. The latest picture is kept: a renderer
// given later (a view rebuilt, a tile added) shows it at once, not after the next one comes.
class VideoTarget {
public:
	// A renderer made by the library, or null to detach: an id the library does not
	// know, or whose renderer is gone, detaches too.
	void setWindowId(void *windowId);
	void *windowId() const;
	void present(QImage picture);
	void present(std::shared_ptr<const ShownPicture> picture);
	// The video stopped: a renderer given later starts blank.
	void forget();

private:
	mutable std::mutex mMutex;
	void *mWindowId = nullptr;
	std::weak_ptr<VideoOutput> mOutput;
	VideoOutput::Latest mLatest;
};

} // namespace vantrope::internal
