#pragma once

#include <QImage>
#include <cstdint>
#include <span>

// The icons an X client puts on its window (EWMH `_NET_WM_ICON`): a run of entries, each a
// width, a height and that many ARGB pixels, one 32-bit value each. Any client writes these
// values, so every size is checked against what is there before a pixel is read.
class WindowIcon {
public:
	// Larger entries are passed over: no window needs a bigger icon, and the values of a
	// crafted one could otherwise make a picture of gigabytes.
	static constexpr quint32 kMaxSide = 1024;

	// The largest entry within kMaxSide on each side; a null image when there is none. Reading
	// stops at the first entry whose header is zero or claims more pixels than follow.
	static QImage largest(std::span<const uint32_t> values);
};
