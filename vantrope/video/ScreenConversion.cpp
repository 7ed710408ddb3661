#include "vantrope/video/ScreenConversion.h"

#include "vantrope/video/ScreenCapture.h"

#include <algorithm>
#include <atomic>
#include <libyuv/convert.h>

namespace vantrope::internal {

namespace {
// Numbers no other capture gives, so that a frame can never pass for another source's.
std::atomic<uint64_t> gNumbers{0};

bool holds(const ScreenFrame &frame, int width, int height) {
	return frame.width == width && frame.height == height &&
	       frame.y.size() == size_t(frame.strideY()) * size_t(height) &&
	       frame.u.size() == size_t(frame.strideUV()) * size_t(frame.chromaHeight()) &&
	       frame.v.size() == frame.u.size();
}

void convertArea(const X11Grabber::Picture &picture, const media::PictureArea &area, ScreenFrame &frame) {
	// Even corners, so that each chroma sample is made from its four pixels as the whole picture's are.
	const int left = std::max(0, area.x) & ~1, top = std::max(0, area.y) & ~1;
	const int right = std::min(picture.width, (area.x + area.width + 1) & ~1);
	const int bottom = std::min(picture.height, (area.y + area.height + 1) & ~1);
	if (right <= left || bottom <= top) return;
	const uint8_t *bgra = picture.bgra + (size_t(top) * size_t(picture.width) + size_t(left)) * 4;
	libyuv::ARGBToI420(bgra, picture.width * 4, frame.y.data() + size_t(top) * size_t(frame.strideY()) + size_t(left),
	                   frame.strideY(), frame.u.data() + size_t(top / 2) * size_t(frame.strideUV()) + size_t(left / 2),
	                   frame.strideUV(), frame.v.data() + size_t(top / 2) * size_t(frame.strideUV()) + size_t(left / 2),
	                   frame.strideUV(), right - left, bottom - top);
}
} // namespace

bool ScreenConversion::changedAfter(uint64_t number, std::vector<media::PictureArea> &areas) {
	areas.clear();
	auto it = std::find_if(mConverted.begin(), mConverted.end(),
	                       [number](const Converted &converted) { return converted.number == number; });
	if (!number || it == mConverted.end()) return false;
	++it;
	// One picture's areas do not overlap (X's regions never do).
	if (mConverted.end() - it <= 1) {
		if (it != mConverted.end()) areas = it->changed;
		return true;
	}
	// A frame comes back a picture or more behind, and a moving window is drawn at the same place in
	// each: without this its pixels were converted twice or more.
	const int columns = (mWidth + kBlock - 1) / kBlock, rows = (mHeight + kBlock - 1) / kBlock;
	mCovered.assign(size_t(columns) * size_t(rows), 0);
	for (; it != mConverted.end(); ++it)
		for (const media::PictureArea &area : it->changed) {
			const int left = std::min(columns, std::max(0, area.x) / kBlock), top = std::max(0, area.y) / kBlock;
			const int right = std::min(columns, (area.x + area.width + kBlock - 1) / kBlock);
			const int bottom = std::min(rows, (area.y + area.height + kBlock - 1) / kBlock);
			for (int row = top; row < bottom && left < right; ++row)
				std::fill_n(mCovered.begin() + ptrdiff_t(row) * columns + left, right - left, 1);
		}
	for (int row = 0; row < rows; ++row) {
		const uint8_t *covered = mCovered.data() + ptrdiff_t(row) * columns;
		for (int column = 0; column < columns;) {
			if (!covered[column]) {
				++column;
				continue;
			}
			const int first = column;
			while (column < columns && covered[column])
				++column;
			areas.push_back({first * kBlock, row * kBlock, (column - first) * kBlock, kBlock});
		}
	}
	return true;
}

void ScreenConversion::convert(const X11Grabber::Picture &picture, ScreenFrame &frame) {
	const uint64_t number = ++gNumbers;
	const bool follows = !picture.whole && picture.width == mWidth && picture.height == mHeight && !mConverted.empty();
	frame.changedSince = follows ? mConverted.back().number : 0;
	if (!follows) mConverted.clear();
	mWidth = picture.width;
	mHeight = picture.height;
	mConverted.push_back({number, picture.changed});
	if (mConverted.size() > kRemembered) mConverted.pop_front();
	if (follows && holds(frame, picture.width, picture.height) && changedAfter(frame.number, mAreas)) {
		for (const media::PictureArea &area : mAreas)
			convertArea(picture, area, frame);
	} else {
		ScreenCapture::convert(picture.bgra, picture.width, picture.height, frame);
	}
	frame.number = number;
	if (follows)
		frame.changed = picture.changed;
	else
		frame.changed.clear();
}

} // namespace vantrope::internal
