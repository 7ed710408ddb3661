#include "vantrope/media/TestPattern.h"

#include <algorithm>
#include <functional>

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
	const int block = width / Columns;
	const int stampRows = std::min(height, block * Rows);
	const int bar = static_cast<int>(stamp.number * 4 % static_cast<uint32_t>(std::max(1, width)));
	for (int y = 0; y < height; ++y) {
		uint8_t *row = picture.y.data() + static_cast<size_t>(y) * width;
		for (int x = 0; x < width; ++x) {
			if (y < stampRows && block > 0 && x < block * Columns) {
				const int bit = (y / block) * Columns + x / block;
				row[x] = bitOf(stamp, bit) ? White : Black;
			} else {
				const bool onBar = x >= bar && x < bar + 16;
				row[x] = onBar ? White : static_cast<uint8_t>(64 + (x + y) * 96 / std::max(1, width + height));
			}
		}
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
