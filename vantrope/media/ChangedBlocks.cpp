#include "vantrope/media/ChangedBlocks.h"

#include <algorithm>
#include <cstring>

namespace vantrope::media {

void ChangedBlocks::copyAll(const VideoPicture &picture) {
	mPrevious.width = picture.width;
	mPrevious.height = picture.height;
	mPrevious.number = picture.number;
	mPrevious.y.assign(picture.y.begin(), picture.y.begin() + ptrdiff_t(picture.strideY()) * picture.height);
	const ptrdiff_t chroma = ptrdiff_t(picture.strideUV()) * picture.chromaHeight();
	mPrevious.u.assign(picture.u.begin(), picture.u.begin() + chroma);
	mPrevious.v.assign(picture.v.begin(), picture.v.begin() + chroma);
}

namespace {
// Whether `size` bytes (16 or 8, or fewer at the right edge) differ, without a call a block.
bool differs(const uint8_t *a, const uint8_t *b, int size) {
	if (size == 16 || size == 8) {
		uint64_t x[2] = {}, y[2] = {};
		memcpy(x, a, size_t(size));
		memcpy(y, b, size_t(size));
		return x[0] != y[0] || x[1] != y[1];
	}
	return memcmp(a, b, size_t(size)) != 0;
}
} // namespace

void ChangedBlocks::comparePlane(const uint8_t *now, uint8_t *kept, int stride, const PictureArea &area, int block) {
	const int left = area.x, right = area.x + area.width;
	for (int line = area.y; line < area.y + area.height; ++line) {
		const uint8_t *a = now + ptrdiff_t(line) * stride;
		uint8_t *b = kept + ptrdiff_t(line) * stride;
		// Most lines of a shared screen are the same as before: one comparison for the line.
		if (!memcmp(a + left, b + left, size_t(right - left))) continue;
		uint8_t *changed = &mChanged[size_t(line / block) * size_t(mColumns)];
		int first = right, end = left;
		for (int x = left, column = left / block; x < right; x += block, ++column) {
			const int size = std::min(block, right - x);
			if (!differs(a + x, b + x, size)) continue;
			changed[column] = 1;
			first = std::min(first, x);
			end = x + size;
		}
		// Only the part that changed is kept again: a window that changes is a part of each line.
		if (first < end) memcpy(b + first, a + first, size_t(end - first));
	}
}

void ChangedBlocks::compareArea(const VideoPicture &picture, const PictureArea &area) {
	// Whole blocks, inside the picture: a chroma block is half a luma block each way.
	const int left = std::max(0, area.x) / kBlock * kBlock;
	const int top = std::max(0, area.y) / kBlock * kBlock;
	const int right = std::min(picture.width, area.x + area.width);
	const int bottom = std::min(picture.height, area.y + area.height);
	if (right <= left || bottom <= top) return;
	const PictureArea luma{left, top, right - left, bottom - top};
	comparePlane(picture.y.data(), mPrevious.y.data(), picture.strideY(), luma, kBlock);
	const int chromaRight = std::min(picture.strideUV(), (right + 1) / 2);
	const int chromaBottom = std::min(picture.chromaHeight(), (bottom + 1) / 2);
	const PictureArea chroma{left / 2, top / 2, chromaRight - left / 2, chromaBottom - top / 2};
	comparePlane(picture.u.data(), mPrevious.u.data(), picture.strideUV(), chroma, kBlock / 2);
	comparePlane(picture.v.data(), mPrevious.v.data(), picture.strideUV(), chroma, kBlock / 2);
}

const std::vector<uint8_t> &ChangedBlocks::update(const VideoPicture &picture, bool whole) {
	const int columns = (picture.width + kBlock - 1) / kBlock;
	const int rows = (picture.height + kBlock - 1) / kBlock;
	const size_t blocks = size_t(columns) * size_t(rows);
	if (whole || picture.width != mPrevious.width || picture.height != mPrevious.height) {
		mColumns = columns;
		mRows = rows;
		mChanged.assign(blocks, 1);
		mStill.assign(blocks, 0);
		copyAll(picture);
	} else {
		mChanged.assign(blocks, 0);
		// The source's word for what changed holds only from the very picture compared last.
		if (picture.changedSince && picture.changedSince == mPrevious.number) {
			for (const PictureArea &area : picture.changed)
				compareArea(picture, area);
		} else {
			compareArea(picture, {0, 0, picture.width, picture.height});
		}
		mPrevious.number = picture.number;
	}
	mActive.resize(blocks);
	mSettled = true;
	for (size_t i = 0; i < blocks; ++i) {
		mStill[i] = mChanged[i] ? 0 : uint8_t(std::min<int>(mStill[i] + 1, kSettlePictures));
		mActive[i] = mStill[i] < kSettlePictures ? 1 : 0;
		mSettled = mSettled && !mActive[i];
	}
	return mActive;
}

} // namespace vantrope::media
