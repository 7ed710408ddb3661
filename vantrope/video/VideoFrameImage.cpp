#include "vantrope/video/VideoFrameImage.h"

#include <algorithm>

namespace vantrope::internal {

namespace {
// Limited-range BT.601, the camera default.
QRgb rgbOf(int y, int u, int v) {
	const int c = 298 * (y - 16), d = u - 128, e = v - 128;
	const auto clamp = [](int value) { return std::clamp((value + 128) >> 8, 0, 255); };
	return qRgb(clamp(c + 409 * e), clamp(c - 100 * d - 208 * e), clamp(c + 516 * d));
}

// Where a row's samples lie: luma every yStep bytes, one chroma pair for every
// two pixels, cStep bytes apart.
struct YuvRow {
	const uchar *y, *u, *v;
	int yStep, cStep;
};

// The rows of the YUV layouts read here; false for any other format.
bool yuvRow(const QVideoFrame &frame, int row, YuvRow &out) {
	const auto plane = [&](int index, int line) { return frame.bits(index) + line * frame.bytesPerLine(index); };
	switch (frame.pixelFormat()) {
	case QVideoFrameFormat::Format_YUV420P:
		out = {plane(0, row), plane(1, row / 2), plane(2, row / 2), 1, 1};
		return true;
	case QVideoFrameFormat::Format_YV12:
		out = {plane(0, row), plane(2, row / 2), plane(1, row / 2), 1, 1};
		return true;
	case QVideoFrameFormat::Format_NV12:
		out = {plane(0, row), plane(1, row / 2), plane(1, row / 2) + 1, 1, 2};
		return true;
	case QVideoFrameFormat::Format_NV21:
		out = {plane(0, row), plane(1, row / 2) + 1, plane(1, row / 2), 1, 2};
		return true;
	case QVideoFrameFormat::Format_YUYV:
		out = {plane(0, row), plane(0, row) + 1, plane(0, row) + 3, 2, 4};
		return true;
	case QVideoFrameFormat::Format_UYVY:
		out = {plane(0, row) + 1, plane(0, row), plane(0, row) + 2, 2, 4};
		return true;
	default:
		return false;
	}
}
} // namespace

QImage imageOfFrame(const QVideoFrame &source) {
	if (!source.isValid()) return {};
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
	} else {
		YuvRow row;
		if (yuvRow(frame, 0, row)) {
			image = QImage(width, height, QImage::Format_RGB32);
			for (int y = 0; y < height; ++y) {
				yuvRow(frame, y, row);
				auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
				for (int x = 0; x < width; ++x)
					line[x] = rgbOf(row.y[x * row.yStep], row.u[x / 2 * row.cStep], row.v[x / 2 * row.cStep]);
			}
		}
	}
	frame.unmap();
	return image;
}

} // namespace vantrope::internal
