#pragma once

#include <cstdint>
#include <vector>

#include "vantrope/media/VideoCodec.h"

namespace vantrope::media {

// Which 16x16 blocks of a picture an encoder needs to look at: those that changed from the
// picture it coded before, and for a while after, so that its rate control can sharpen them
// once they are still. The rest of a shared screen can go as it was, unsearched. It compares
// against its own copy of the last picture, so it holds whatever path the pictures took; where
// a picture says what changed since the one given before, only that part is compared.
class ChangedBlocks {
public:
	static constexpr int kBlock = 16;
	// About a second at a shared screen's rate: enough pictures for a still area to come sharp.
	static constexpr uint8_t kSettlePictures = 15;

	// One byte a block, row by row: 1 where the encoder must look. With `whole` (a key frame,
	// or the last picture given was never coded) every block counts as changed.
	const std::vector<uint8_t> &update(const VideoPicture &picture, bool whole);
	// The next picture is taken whole.
	void reset() { mPrevious.width = 0; }
	// Whether the last picture given left every block settled: nothing for the encoder to look at.
	bool settled() const { return mSettled; }
	int columns() const { return mColumns; }
	int rows() const { return mRows; }

private:
	void copyAll(const VideoPicture &picture);
	// Marks the blocks of one plane's lines where `picture` differs from the copy, and copies them.
	void comparePlane(const uint8_t *now, uint8_t *kept, int stride, const PictureArea &area, int block);
	void compareArea(const VideoPicture &picture, const PictureArea &area);

	VideoPicture mPrevious; // its `number` is that of the last picture given
	int mColumns = 0;
	int mRows = 0;
	std::vector<uint8_t> mChanged; // this picture, a block each
	std::vector<uint8_t> mStill;   // pictures since each block last changed
	std::vector<uint8_t> mActive;
	bool mSettled = false;
};

} // namespace vantrope::media
