/*
 * Converts pictures between raw camera planes, planar I420 and 32-bit QImages, and rescales I420,
 * with libyuv doing the pixel work. What reads a VideoPicture checks its planes with isWhole
 * first; what fills one sizes its planes with allocate, which may take over buffers kept by
 * PicturePlanes. The class holds no state of its own. An empty size or planes too short for a
 * VideoPicture's size give a null image or a picture without planes, not an error.
 */
#include "vantrope/media/PictureConverter.h"

#include "vantrope/media/PicturePlanes.h"

#include <libyuv/convert.h>
#include <libyuv/convert_argb.h>
#include <libyuv/convert_from_argb.h>
#include <libyuv/scale.h>

namespace vantrope::media {

// libyuv's "ARGB" is a 32-bit word, blue first in memory on this machine: QImage's RGB32.
QImage PictureConverter::toImage(Layout layout, const Planes &planes, int width, int height) {
	if (width <= 0 || height <= 0) return {};
	QImage image(width, height, QImage::Format_RGB32);
	auto *out = image.bits();
	const int outStride = int(image.bytesPerLine());
	const auto &[data, stride] = planes;
	switch (layout) {
	case Layout::I420:
		libyuv::I420ToARGB(data[0], stride[0], data[1], stride[1], data[2], stride[2], out, outStride, width, height);
		break;
	case Layout::YV12:
		// V lies before U in this layout, so planes 2 and 1 trade places to reach libyuv as U,
		// then V.
		libyuv::I420ToARGB(data[0], stride[0], data[2], stride[2], data[1], stride[1], out, outStride, width, height);
		break;
	case Layout::NV12:
		libyuv::NV12ToARGB(data[0], stride[0], data[1], stride[1], out, outStride, width, height);
		break;
	case Layout::NV21:
		libyuv::NV21ToARGB(data[0], stride[0], data[1], stride[1], out, outStride, width, height);
		break;
	case Layout::YUYV:
		libyuv::YUY2ToARGB(data[0], stride[0], out, outStride, width, height);
		break;
	case Layout::UYVY:
		libyuv::UYVYToARGB(data[0], stride[0], out, outStride, width, height);
		break;
	}
	return image;
}

QImage PictureConverter::toImage(const VideoPicture &picture) {
	if (!isWhole(picture)) return {};
	Planes planes;
	planes.data[0] = picture.y.data();
	planes.data[1] = picture.u.data();
	planes.data[2] = picture.v.data();
	planes.stride[0] = picture.strideY();
	planes.stride[1] = planes.stride[2] = picture.strideUV();
	return toImage(Layout::I420, planes, picture.width, picture.height);
}

VideoPicture PictureConverter::toPicture(const QImage &source, int64_t timestampUs) {
	VideoPicture picture;
	picture.timestampUs = timestampUs;
	if (source.isNull()) return picture;
	// Both formats already have the byte order libyuv reads, so they skip a conversion; I420 has
	// no alpha to carry over.
	const QImage image = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
	                         ? source
	                         : source.convertToFormat(QImage::Format_RGB32);
	allocate(picture, image.width(), image.height());
	libyuv::ARGBToI420(image.constBits(), int(image.bytesPerLine()), picture.y.data(), picture.strideY(),
	                   picture.u.data(), picture.strideUV(), picture.v.data(), picture.strideUV(), picture.width,
	                   picture.height);
	return picture;
}

VideoPicture PictureConverter::scaled(const VideoPicture &source, int width, int height) {
	VideoPicture picture;
	picture.timestampUs = source.timestampUs;
	// The caller gets a picture with the timestamp but no planes, which isWhole tells from a real
	// one.
	if (width <= 0 || height <= 0 || !isWhole(source)) return picture;
	allocate(picture, width, height);
	libyuv::I420Scale(source.y.data(), source.strideY(), source.u.data(), source.strideUV(), source.v.data(),
	                  source.strideUV(), source.width, source.height, picture.y.data(), picture.strideY(),
	                  picture.u.data(), picture.strideUV(), picture.v.data(), picture.strideUV(), width, height,
	                  libyuv::kFilterBox);
	return picture;
}

bool PictureConverter::isWhole(const VideoPicture &picture) {
	// A negative size can make this product meaningless, but the width and height tests come first
	// below and reject it.
	const size_t chroma = size_t(picture.strideUV()) * size_t(picture.chromaHeight());
	return picture.width > 0 && picture.height > 0 &&
	       picture.y.size() >= size_t(picture.strideY()) * size_t(picture.height) && picture.u.size() >= chroma &&
	       picture.v.size() >= chroma;
}

void PictureConverter::allocate(VideoPicture &picture, int width, int height) {
	// The size goes in first, because the strides and the chroma height below are asked of the
	// picture itself.
	picture.width = width;
	picture.height = height;
	const size_t luma = size_t(picture.strideY()) * size_t(height);
	const size_t chroma = size_t(picture.strideUV()) * size_t(picture.chromaHeight());
	// Planes handed on with the last picture: kept ones spare clearing new ones.
	if (picture.y.capacity() < luma) PicturePlanes::reuse(picture, luma, chroma);
	// Needed with kept planes as well as without: they arrive at their former size, and resize
	// allocates only where capacity falls short. Old pixels may remain, so the caller must write
	// the whole picture.
	picture.y.resize(luma);
	picture.u.resize(chroma);
	picture.v.resize(chroma);
}

} // namespace vantrope::media
