#pragma once

// What a shared screen shows while a benchmark measures it, painted from a client of its own:
// a white page of dark, text-like rows over the whole screen, and in it a window (a third of
// the width, half the height) whose rows scroll up a few pixels each step, a new row coming
// in at its bottom, as a document being read. Not an idle screen: the encoder cannot skip it.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

namespace bench {

class ScreenMotion {
public:
	static constexpr int kRowPixels = 18;
	static constexpr int kScrollPixels = 6;

	ScreenMotion() : mConnection(xcb_connect(nullptr, nullptr)) {
		if (xcb_connection_has_error(mConnection)) return;
		const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(mConnection)).data;
		mRoot = screen->root;
		mWidth = screen->width_in_pixels;
		mHeight = screen->height_in_pixels;
		mContext = xcb_generate_id(mConnection);
		xcb_create_gc(mConnection, mContext, mRoot, 0, nullptr);
		mWindow = {int16_t(mWidth / 3), int16_t(mHeight / 4), uint16_t(mWidth / 3), uint16_t(mHeight / 2)};
		fill(0xffffff, {0, 0, mWidth, mHeight});
		for (int y = 4; y + kRowPixels <= mHeight; y += kRowPixels)
			row(0, mWidth, int16_t(y));
		fill(0xf4f4f8, mWindow);
		for (int y = mWindow.y + 4; y + kRowPixels <= mWindow.y + mWindow.height; y += kRowPixels)
			row(mWindow.x, mWindow.width, int16_t(y));
		sync();
	}
	~ScreenMotion() { xcb_disconnect(mConnection); }
	ScreenMotion(const ScreenMotion &) = delete;
	ScreenMotion &operator=(const ScreenMotion &) = delete;

	bool ok() const { return !xcb_connection_has_error(mConnection); }

	void step() {
		const xcb_rectangle_t &w = mWindow;
		const int16_t bottom = int16_t(w.y + w.height - kScrollPixels);
		xcb_copy_area(mConnection, mRoot, mRoot, mContext, w.x, int16_t(w.y + kScrollPixels), w.x, w.y, w.width,
		              uint16_t(w.height - kScrollPixels));
		fill(0xf4f4f8, {w.x, bottom, w.width, uint16_t(kScrollPixels)});
		// A row of words enters a slice at a time.
		if (mSlice == 0) mRowSeed = mNextSeed++;
		const int top = mSlice * kScrollPixels;
		srand(mRowSeed);
		for (int x = w.x + 8; x < w.x + w.width - 8;) {
			const int word = 12 + rand() % 60;
			const int16_t y0 = int16_t(std::max(4, top)), y1 = int16_t(std::min(14, top + kScrollPixels));
			if (y1 > y0)
				fill(0x202830, {int16_t(x), int16_t(bottom + y0 - top), uint16_t(std::min(word, w.x + w.width - 8 - x)),
				                uint16_t(y1 - y0)});
			x += word + 8;
		}
		mSlice = (mSlice + 1) % (kRowPixels / kScrollPixels);
		sync();
	}

private:
	void fill(uint32_t colour, xcb_rectangle_t area) {
		xcb_change_gc(mConnection, mContext, XCB_GC_FOREGROUND, &colour);
		xcb_poly_fill_rectangle(mConnection, mRoot, mContext, 1, &area);
	}
	void row(int left, int width, int16_t y) {
		for (int x = left + 8; x < left + width - 8;) {
			const int word = 12 + rand() % 60;
			fill(0x202830, {int16_t(x), y, uint16_t(std::min(word, left + width - 8 - x)), 10});
			x += word + 8;
		}
	}
	// Painted before a later grab reads the screen.
	void sync() { free(xcb_get_input_focus_reply(mConnection, xcb_get_input_focus(mConnection), nullptr)); }

	xcb_connection_t *mConnection;
	xcb_window_t mRoot = 0;
	xcb_gcontext_t mContext = 0;
	uint16_t mWidth = 0;
	uint16_t mHeight = 0;
	xcb_rectangle_t mWindow{};
	unsigned mRowSeed = 0;
	unsigned mNextSeed = 1;
	int mSlice = 0;
};

} // namespace bench
