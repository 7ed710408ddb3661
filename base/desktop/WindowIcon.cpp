#include "base/desktop/WindowIcon.h"

#include <cstring>

QImage WindowIcon::largest(std::span<const uint32_t> values) {
	QImage best;
	quint64 bestArea = 0;
	for (size_t at = 0; values.size() - at >= 2;) {
		const quint32 width = values[at];
		const quint32 height = values[at + 1];
		// Two 32-bit sides: their product fits in 64 bits, whatever they are.
		const quint64 area = quint64(width) * height;
		const size_t pixels = values.size() - at - 2;
		if (area == 0 || area > pixels) break;
		const uint32_t *first = values.data() + at + 2;
		at += 2 + size_t(area);
		if (width > kMaxSide || height > kMaxSide || area <= bestArea) continue;
		QImage icon(int(width), int(height), QImage::Format_ARGB32);
		if (icon.isNull()) continue;
		for (quint32 y = 0; y < height; ++y)
			memcpy(icon.scanLine(int(y)), first + size_t(y) * width, size_t(width) * sizeof(uint32_t));
		best = std::move(icon);
		bestArea = area;
	}
	return best;
}
