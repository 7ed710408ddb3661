#include "vantrope/media/ChangedBlocks.h"

#include <algorithm>
#include <cstring>

namespace vantrope::media {

void ChangedBlocks::copyAll(const VideoPicture &picture) {
	mPrevious.width = picture.width;
	mPrevious.height = picture.height;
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

void ChangedBlocks::comparePlane(const uint8_t *now, uint8_t *kept, int stride, int width, int height, int block) {
	for (int line = 0; line < height; ++line) {
		const uint8_t *a = now + ptrdiff_t(line) * stride;
		uint8_t *b = kept + ptrdiff_t(line) * stride;
		// Most lines of a shared screen are the same as before: one comparison for the line.
		if (!memcmp(a, b, size_t(width))) continue;
		uint8_t *changed = &mChanged[size_t(line / block) * size_t(mColumns)];
		int first = width, end = 0;
		for (int x = 0, column = 0; x < width; x += block, ++column) {
			const int size = std::min(block, width - x);
			if (!differs(a + x, b + x, size)) continue;
			changed[column] = 1;
			first = std::min(first, x);
			end = x + size;
		}
		// Only the part that changed is kept again: a window that changes is a part of each line.
		if (first < end) memcpy(b + first, a + first, size_t(end - first));
	}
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
		comparePlane(picture.y.data(), mPrevious.y.data(), picture.strideY(), picture.width, picture.height, kBlock);
		const int chromaWidth = picture.strideUV();
		comparePlane(picture.u.data(), mPrevious.u.data(), chromaWidth, chromaWidth, picture.chromaHeight(),
		             kBlock / 2);
		comparePlane(picture.v.data(), mPrevious.v.data(), chromaWidth, chromaWidth, picture.chromaHeight(),
		             kBlock / 2);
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
