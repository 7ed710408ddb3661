#pragma once

#include <memory>
#include <string>

#include "vantrope/media/VideoCodec.h"

namespace vantrope {
class Core;
}

namespace vantrope::internal {

class VideoPreview;

// The local camera preview of a core, kept on or off as "video/show_local".
class VideoService {
public:
	explicit VideoService(Core &core);
	~VideoService();
	VideoService(const VideoService &) = delete;
	VideoService &operator=(const VideoService &) = delete;

	void enablePreview(bool enable);
	bool previewEnabled() const;
	// Null, or an id this library did not make, detaches the preview.
	void setWindowId(void *windowId);
	// Made on first use: the capture backend loads only when video is wanted.
	VideoPreview &preview();
	// Another camera was chosen: a running preview captures from it.
	void useCamera(const std::string &id);
	// The camera is let go.
	void stop();
	// The size and rate pictures are captured and sent at: "video/size" (WIDTHxHEIGHT) and "video/framerate".
	media::VideoEncoderSettings captureSettings() const;

private:
	void startPreview(const std::string &device);

	Core &mCore;
	std::unique_ptr<VideoPreview> mPreview;
};

} // namespace vantrope::internal
