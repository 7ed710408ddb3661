#pragma once

#include <QImage>
#include <cstdint>
#include <optional>

#include "vantrope/media/VideoCodec.h"

namespace vantrope::media {

// The pictures of the "test pattern" capture devices. Each carries its number, capture
// time and the number of its device as black and white blocks across its top rows, large enough to
// survive lossy coding and scaling, so that the receiving side can count lost
// pictures and measure their delay; below them, a bar moves with each picture.
class TestPattern {
public:
	struct Stamp {
		uint32_t number = 0;
		// The low 32 bits of the steady clock's milliseconds at capture.
		uint32_t captureMs = 0;
		// Which of the test pattern devices drew it.
		uint16_t pattern = 0;
	};

	static VideoPicture draw(int width, int height, Stamp stamp);
	// The stamp of a picture as drawn, decoded or converted; empty when a block is unreadable.
	static std::optional<Stamp> read(const VideoPicture &picture);
	static std::optional<Stamp> read(const QImage &image);
};

} // namespace vantrope::media
