#pragma once

#include <QImage>
#include <cstdint>

#include "vantrope/media/VideoCodec.h"

namespace vantrope::media {

// Pictures between the camera's YUV layouts, I420 and 32-bit RGB, and I420 at
// another size, through libyuv. Limited-range BT.601 both ways, as cameras and
// VP8 use it.
class PictureConverter {
public:
	// The layouts a camera hands over; planes in the order they lie in its frame.
	enum class Layout { I420, YV12, NV12, NV21, YUYV, UYVY };
	struct Planes {
		const uint8_t *data[3] = {};
		int stride[3] = {};
	};

	// QImage::Format_RGB32; null for an empty size or planes too small for it.
	static QImage toImage(Layout layout, const Planes &planes, int width, int height);
	static QImage toImage(const VideoPicture &picture);
	// An image of any format.
	static VideoPicture toPicture(const QImage &image, int64_t timestampUs = 0);
	static VideoPicture scaled(const VideoPicture &picture, int width, int height);
	// True when the planes hold the picture's size.
	static bool isWhole(const VideoPicture &picture);
	// Sets the size and sizes the planes to it.
	static void allocate(VideoPicture &picture, int width, int height);
};

} // namespace vantrope::media
