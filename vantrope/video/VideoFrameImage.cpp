/*
 * Turns a mapped video frame into an image in one of three ways: Qt's JPEG decoder, a copy of RGB
 * pixels, or PictureConverter for the YUV layouts that layoutOf() names. The image stays null for
 * an invalid frame, a failed mapping or a format that none of them takes.
 */
#include "vantrope/video/VideoFrameImage.h"

#include <optional>

#include "vantrope/media/PictureConverter.h"

namespace vantrope::internal {

namespace {
using media::PictureConverter;

std::optional<PictureConverter::Layout> layoutOf(QVideoFrameFormat::PixelFormat format) {
	using Layout = PictureConverter::Layout;
	switch (format) {
	case QVideoFrameFormat::Format_YUV420P:
		return Layout::I420;
	case QVideoFrameFormat::Format_YV12:
		return Layout::YV12;
	case QVideoFrameFormat::Format_NV12:
		return Layout::NV12;
	case QVideoFrameFormat::Format_NV21:
		return Layout::NV21;
	case QVideoFrameFormat::Format_YUYV:
		return Layout::YUYV;
	case QVideoFrameFormat::Format_UYVY:
		return Layout::UYVY;
	default:
		return std::nullopt;
	}
}
} // namespace

QImage imageOfFrame(const QVideoFrame &source) {
	if (!source.isValid()) return {};
	// Mapping needs a frame that is not const; this copy shares the source's buffer.
	QVideoFrame frame = source;
	if (!frame.map(QVideoFrame::ReadOnly)) return {};
	const auto format = frame.pixelFormat();
	const int width = frame.width(), height = frame.height();
	QImage image;
	if (format == QVideoFrameFormat::Format_Jpeg) {
		image = QImage::fromData(frame.bits(0), frame.mappedBytes(0), "JPG");
	} else if (const auto rgb = QVideoFrameFormat::imageFormatFromPixelFormat(format); rgb != QImage::Format_Invalid) {
		// A deep copy: the frame's memory goes back to the capture once unmapped.
		image = QImage(frame.bits(0), width, height, frame.bytesPerLine(0), rgb).copy();
	} else if (const auto layout = layoutOf(format)) {
		PictureConverter::Planes planes;
		// NV12 fills entries 0 and 1, planar 4:2:0 all three; planes beyond the third are not
		// passed on.
		for (int i = 0; i < frame.planeCount() && i < 3; ++i) {
			planes.data[i] = frame.bits(i);
			planes.stride[i] = frame.bytesPerLine(i);
		}
		image = PictureConverter::toImage(*layout, planes, width, height);
	}
	// Each branch ends here, an unsupported format included.
	frame.unmap();
	return image;
}

} // namespace vantrope::internal
