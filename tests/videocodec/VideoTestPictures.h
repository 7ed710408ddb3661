#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "vantrope/media/PictureConverter.h"

// Pictures with soft shapes and a bright square that moves with `number`, as a
// camera would give them; and how far two pictures' luma lie apart.
namespace videotest {

inline vantrope::media::VideoPicture testPicture(int width, int height, int number) {
	vantrope::media::VideoPicture picture;
	vantrope::media::PictureConverter::allocate(picture, width, height);
	picture.timestampUs = int64_t(number) * 33333;
	const int side = std::min(64, width / 4);
	const int squareX = (number * 8) % (width - side), squareY = height / 3;
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x) {
			const bool square = x >= squareX && x < squareX + side && y >= squareY && y < squareY + side;
			const double wave = 60 * std::sin(x / 23.0) * std::cos(y / 17.0);
			picture.y[size_t(y) * size_t(width) + size_t(x)] = uint8_t(square ? 235 : 120 + wave);
		}
	for (int y = 0; y < picture.chromaHeight(); ++y)
		for (int x = 0; x < picture.strideUV(); ++x) {
			const size_t at = size_t(y) * size_t(picture.strideUV()) + size_t(x);
			picture.u[at] = uint8_t(64 + x * 128 / picture.strideUV());
			picture.v[at] = uint8_t(64 + y * 128 / picture.chromaHeight());
		}
	return picture;
}

// Peak signal-to-noise ratio of the luma, in dB.
inline double lumaPsnr(const vantrope::media::VideoPicture &a, const vantrope::media::VideoPicture &b) {
	double squares = 0;
	for (size_t i = 0; i < a.y.size(); ++i) {
		const double d = double(a.y[i]) - double(b.y[i]);
		squares += d * d;
	}
	const double mean = squares / double(a.y.size());
	return mean == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mean);
}

} // namespace videotest
