#include "vantrope/media/TestPattern.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace vantrope::media {

namespace {
// 16 blocks a row, square; two rows for the number, two for the time, one for the device.
constexpr int Columns = 16;
constexpr int Rows = 5;
constexpr int Bits = Columns * Rows;
constexpr uint8_t Black = 16;
constexpr uint8_t White = 235;

bool bitOf(TestPattern::Stamp stamp, int bit) {
	if (bit < 32) return (stamp.number >> bit) & 1;
	if (bit < 64) return (stamp.captureMs >> (bit - 32)) & 1;
	return (stamp.pattern >> (bit - 64)) & 1;
}

void setBit(TestPattern::Stamp &stamp, int bit) {
	if (bit < 32)
		stamp.number |= uint32_t{1} << bit;
	else if (bit < 64)
		stamp.captureMs |= uint32_t{1} << (bit - 32);
	else
		stamp.pattern = static_cast<uint16_t>(stamp.pattern | 1u << (bit - 64));
}

// Reads the blocks through `luma(x, y)`: the mean of a few samples at each block's centre.
std::optional<TestPattern::Stamp> readBlocks(int width, int height, const std::function<int(int, int)> &luma) {
	const int block = width / Columns;
	if (block < 2 || block * Rows > height) return std::nullopt;
	TestPattern::Stamp stamp;
	for (int bit = 0; bit < Bits; ++bit) {
		const int cx = (bit % Columns) * block + block / 2;
		const int cy = (bit / Columns) * block + block / 2;
		const int r = std::max(1, block / 4);
		const int mean = (luma(cx, cy) + luma(cx - r, cy) + luma(cx + r, cy) + luma(cx, cy - r) + luma(cx, cy + r)) / 5;
		// Halfway between the two levels is no answer.
		if (std::abs(mean - (Black + White) / 2) < (White - Black) / 4) return std::nullopt;
		if (mean > (Black + White) / 2) setBit(stamp, bit);
	}
	return stamp;
}
} // namespace

VideoPicture TestPattern::draw(int width, int height, Stamp stamp) {
	VideoPicture picture;
	picture.width = width;
	picture.height = height;
	picture.y.resize(static_cast<size_t>(width) * height);
	picture.u.assign(static_cast<size_t>(picture.strideUV()) * picture.chromaHeight(), 128);
	picture.v.assign(picture.u.size(), 128);
	if (width <= 0 || height <= 0) return picture;
	// Drawn row by row from tables: a division per pixel cost more than encoding the picture.
	// The background's shade depends on x + y only, so each row is a window into one ramp.
	std::vector<uint8_t> ramp(static_cast<size_t>(width) + height);
	for (size_t i = 0; i < ramp.size(); ++i)
		ramp[i] = static_cast<uint8_t>(64 + static_cast<int>(i) * 96 / (width + height));
	const int block = width / Columns;
	const int stampWidth = block * Columns;
	const int stampRows = block > 0 ? std::min(height, block * Rows) : 0;
	const int bar = static_cast<int>(stamp.number * 4 % static_cast<uint32_t>(width));
	const int barEnd = std::min(width, bar + 16);
	std::vector<uint8_t> blocks(static_cast<size_t>(stampWidth));
	for (int y = 0; y < height; ++y) {
		uint8_t *row = picture.y.data() + static_cast<size_t>(y) * width;
		std::copy_n(ramp.begin() + y, width, row);
		std::fill(row + bar, row + barEnd, White);
		if (y >= stampRows) continue;
		if (y % block == 0)
			for (int column = 0; column < Columns; ++column)
				std::fill_n(blocks.begin() + column * block, block,
				            bitOf(stamp, (y / block) * Columns + column) ? White : Black);
		std::copy(blocks.begin(), blocks.end(), row);
	}
	return picture;
}

std::optional<TestPattern::Stamp> TestPattern::read(const VideoPicture &picture) {
	if (picture.y.size() < static_cast<size_t>(picture.width) * picture.height) return std::nullopt;
	return readBlocks(picture.width, picture.height, [&](int x, int y) {
		return picture.y[static_cast<size_t>(std::clamp(y, 0, picture.height - 1)) * picture.width +
		                 std::clamp(x, 0, picture.width - 1)];
	});
}

std::optional<TestPattern::Stamp> TestPattern::read(const QImage &image) {
	if (image.isNull()) return std::nullopt;
	// Luma from the converted colours; the pattern has none of its own, so grey suffices.
	return readBlocks(image.width(), image.height(), [&](int x, int y) {
		const int gray = qGray(image.pixel(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1)));
		// Back to the video range the blocks were drawn in.
		return Black + gray * (White - Black) / 255;
	});
}

} // namespace vantrope::media
