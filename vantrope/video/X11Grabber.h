#pragma once

#include "vantrope/VideoSourceDescriptor.h"
#include "vantrope/media/VideoCodec.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace vantrope::internal {

class X11Damage;

// Pixels of an X11 screen or window in BGRA (32 bits, blue first in memory),
// the cursor drawn in. A screen is read through MIT-SHM; a window is redirected
// with XComposite so that its content is read even where others cover it.
// One thread at a time; it keeps its own display connection. A screen grabbed again and again
// is read again only where the server drew, and says where that was.
class X11Grabber {
public:
	// Read where the server wrote it: the grabber's shared memory, the cursor drawn over it.
	// Valid until the next grab.
	struct Picture {
		int width = 0;
		int height = 0;
		const uint8_t *bgra = nullptr;
		// Unless `whole`, only `changed` differs from the picture the grab before gave.
		bool whole = true;
		std::vector<media::PictureArea> changed;
	};

	X11Grabber();
	~X11Grabber();
	X11Grabber(const X11Grabber &) = delete;
	X11Grabber &operator=(const X11Grabber &) = delete;

	// False with the reason in error() when the source cannot be read now.
	bool grab(const VideoSourceDescriptor::ScreenSharing &source, Picture &picture);
	const std::string &error() const { return mError; }

	// Why X11 capture cannot run in this session; empty where it can.
	static std::string unavailableReason();

private:
	using Rect = media::PictureArea;
	bool connect();
	bool screenRect(int index, Rect &rect);
	bool grabScreen(int index, Picture &picture);
	bool grabWindow(uint32_t window, Picture &picture);
	// Into the shared segment; a drawable of 24 or 32 bits.
	bool readDrawable(uint32_t drawable, const Rect &area, Picture &picture);
	// The lines of the screen's picture in the segment that `picture.changed` touches, read again.
	bool readChangedLines(const Rect &screen, Picture &picture);
	// Where it drew, inside the picture.
	media::PictureArea drawCursor(const Rect &origin, Picture &picture);
	void redirect(uint32_t window);
	bool fail(std::string reason);

	class SharedSegment;
	xcb_connection_t *mConnection = nullptr;
	std::unique_ptr<X11Damage> mDamage;
	std::vector<media::PictureArea> mDrawn;
	// The screen whose picture the segment holds, where it does, with the cursor at mCursorArea.
	std::optional<Rect> mMirrored;
	media::PictureArea mCursorArea;
	uint32_t mRoot = 0;
	bool mComposite = false;
	bool mCursor = false;
	bool mMonitors = false;
	std::unique_ptr<SharedSegment> mSegment;
	// The window redirected now; given back when the source changes.
	uint32_t mRedirected = 0;
	std::string mError;
};

} // namespace vantrope::internal
