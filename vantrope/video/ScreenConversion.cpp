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

bool ScreenConversion::changedAfter(uint64_t number, std::vector<media::PictureArea> &areas) const {
	areas.clear();
	auto it = std::find_if(mConverted.begin(), mConverted.end(),
	                       [number](const Converted &converted) { return converted.number == number; });
	if (!number || it == mConverted.end()) return false;
	for (++it; it != mConverted.end(); ++it)
		areas.insert(areas.end(), it->changed.begin(), it->changed.end());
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
