#pragma once

#include "vantrope/media/VideoCodec.h"

#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace vantrope::internal {

// What the X server drew on its root window, and so on every window of it, since the last look:
// a screen capture reads and converts again only that. Made and used in the capture's thread.
class X11Damage {
public:
	// Where the server has no DAMAGE extension, isValid() is false.
	X11Damage(xcb_connection_t *connection, uint32_t root);
	~X11Damage();
	X11Damage(const X11Damage &) = delete;
	X11Damage &operator=(const X11Damage &) = delete;

	bool isValid() const { return mDamage != 0; }
	// The areas drawn on since the last call (since the start at the first), in root coordinates,
	// forgotten by the server before it answers: the pixels read after this call hold what they
	// report. False when the server did not answer.
	bool take(std::vector<media::PictureArea> &areas);

private:
	xcb_connection_t *mConnection;
	uint32_t mDamage = 0;
	uint32_t mRegion = 0;
};

} // namespace vantrope::internal
