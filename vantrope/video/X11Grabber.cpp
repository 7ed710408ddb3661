/*
 * Reads an X11 screen or window into a System V shared memory segment and blends the cursor over
 * it. grab() connects on demand, then goes to grabScreen() or grabWindow(). The screen path asks
 * X11Damage what was drawn and, while mMirrored says the segment still holds that same screen,
 * reads only those lines again; otherwise it reads the whole area. Screens and windows share the
 * one segment, so a step that overwrites it with something else, or fails halfway, has to clear
 * mMirrored. A failure leaves its reason through fail().
 */
#include "vantrope/video/X11Grabber.h"

#include "vantrope/video/X11Damage.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/composite.h>
#include <xcb/randr.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace vantrope::internal {

namespace {
template <class T> using Reply = std::unique_ptr<T, decltype(&free)>;
template <class T> Reply<T> reply(T *value) {
	return Reply<T>(value, &free);
}
// Waits for the server's verdict, so it costs a round trip. It needs a cookie from a _checked
// request: errors of the others go to the event queue instead.
bool succeeded(xcb_connection_t *connection, xcb_void_cookie_t cookie) {
	xcb_generic_error_t *error = xcb_request_check(connection, cookie);
	free(error);
	return !error;
}
bool same(const media::PictureArea &a, const media::PictureArea &b) {
	return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
// `area` moved by (-dx, -dy) and cut to width x height; empty where nothing is left.
media::PictureArea within(const media::PictureArea &area, int dx, int dy, int width, int height) {
	// An area {100, 50, 200, 100} moved by dx 150 and dy 0 spans -50 to 150 across, and is cut to
	// {0, 50, 150, 100}.
	const int left = std::max(0, area.x - dx), top = std::max(0, area.y - dy);
	const int right = std::min(width, area.x - dx + area.width), bottom = std::min(height, area.y - dy + area.height);
	if (right <= left || bottom <= top) return {};
	return {left, top, right - left, bottom - top};
}
} // namespace

// A System V segment the X server writes pixels into. Marked for removal once both
// sides have attached, so that it goes with the last of them even after a crash.
class X11Grabber::SharedSegment {
public:
	SharedSegment(xcb_connection_t *connection, size_t size) : mConnection(connection), mSize(size) {
		const int id = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
		if (id < 0) return;
		void *address = shmat(id, nullptr, 0);
		if (address == reinterpret_cast<void *>(-1)) {
			shmctl(id, IPC_RMID, nullptr);
			return;
		}
		mSegment = xcb_generate_id(connection);
		const bool attached = succeeded(connection, xcb_shm_attach_checked(connection, mSegment, id, 0));
		// The checked attach was answered, so the server has the segment or never will. Removing
		// the id now leaves it alive for those attached, and lets shmdt() free it when the server
		// refused.
		shmctl(id, IPC_RMID, nullptr);
		if (!attached) {
			shmdt(address);
			return;
		}
		mAddress = static_cast<uint8_t *>(address);
	}
	~SharedSegment() {
		if (!mAddress) return;
		xcb_shm_detach(mConnection, mSegment);
		xcb_flush(mConnection);
		shmdt(mAddress);
	}
	SharedSegment(const SharedSegment &) = delete;
	SharedSegment &operator=(const SharedSegment &) = delete;

	bool ok() const { return mAddress; }
	size_t size() const { return mSize; }
	uint32_t id() const { return mSegment; }
	uint8_t *data() const { return mAddress; }

private:
	xcb_connection_t *mConnection;
	size_t mSize;
	uint32_t mSegment = 0;
	uint8_t *mAddress = nullptr;
};

X11Grabber::X11Grabber() = default;

// The window is given back and the damage and segment objects go first, since their destructors
// send requests on the connection.
X11Grabber::~X11Grabber() {
	redirect(0);
	mDamage.reset();
	mSegment.reset();
	if (mConnection) xcb_disconnect(mConnection);
}

std::string X11Grabber::unavailableReason() {
	const char *session = getenv("XDG_SESSION_TYPE");
	const char *display = getenv("DISPLAY");
	const char *compositor = getenv("WAYLAND_DISPLAY");
	const bool noDisplay = !display || !*display;
	// The library may run under a QCoreApplication, which qGuiApp would take for a QGuiApplication.
	const bool gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
	// DISPLAY alone does not decide: with XDG_SESSION_TYPE=wayland and DISPLAY=:0, an X server for
	// X11 programs inside a Wayland session, capture is still refused.
	const bool wayland = (gui && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) ||
	                     (session && strcmp(session, "wayland") == 0) || (noDisplay && compositor && *compositor);
	if (wayland) return "Screen sharing is not available in a Wayland session.";
	if (noDisplay) return "There is no X11 display to share.";
	return {};
}

bool X11Grabber::fail(std::string reason) {
	mError = std::move(reason);
	return false;
}

bool X11Grabber::connect() {
	if (mConnection && !xcb_connection_has_error(mConnection)) return true;
	if (const std::string reason = unavailableReason(); !reason.empty()) return fail(reason);
	if (mConnection) {
		// The server went away: start again with a new connection.
		mDamage.reset();
		mMirrored.reset();
		mSegment.reset();
		// The redirection ended with the old connection, so there is nothing to give back on the
		// new one.
		mRedirected = 0;
		xcb_disconnect(mConnection);
		mConnection = nullptr;
	}
	int screenNumber = 0;
	{
		// libXau finds the authority file in a buffer of its own: one connection opened at a time.
		static std::mutex opening;
		const std::lock_guard<std::mutex> lock(opening);
		mConnection = xcb_connect(nullptr, &screenNumber);
	}
	if (xcb_connection_has_error(mConnection)) return fail("The X11 display cannot be opened.");
	auto it = xcb_setup_roots_iterator(xcb_get_setup(mConnection));
	for (int i = 0; i < screenNumber && it.rem; ++i)
		xcb_screen_next(&it);
	if (!it.rem) return fail("The X11 display has no screen.");
	mRoot = it.data->root;
	auto shm = reply(xcb_shm_query_version_reply(mConnection, xcb_shm_query_version(mConnection), nullptr));
	if (!shm) return fail("The X11 display does not share memory (MIT-SHM).");
	auto composite =
	    reply(xcb_composite_query_version_reply(mConnection, xcb_composite_query_version(mConnection, 0, 2), nullptr));
	mComposite = composite && (composite->major_version > 0 || composite->minor_version >= 2);
	// XFIXES must be told the version we speak before its cursor requests answer.
	auto fixes =
	    reply(xcb_xfixes_query_version_reply(mConnection, xcb_xfixes_query_version(mConnection, 4, 0), nullptr));
	mCursor = fixes && fixes->major_version >= 1;
	auto randr = reply(xcb_randr_query_version_reply(mConnection, xcb_randr_query_version(mConnection, 1, 5), nullptr));
	mMonitors = randr && (randr->major_version > 1 || randr->minor_version >= 5);
	// Damage is kept in XFIXES regions.
	if (fixes && fixes->major_version >= 2) mDamage = std::make_unique<X11Damage>(mConnection, mRoot);
	return true;
}

bool X11Grabber::grab(const VideoSourceDescriptor::ScreenSharing &source, Picture &picture) {
	if (!connect()) return false;
	switch (source.type) {
	case VideoSourceScreenSharingType::Display:
		redirect(0);
		return grabScreen(VideoSourceDescriptor::displayIndex(source.payload), picture);
	case VideoSourceScreenSharingType::Window:
		// The payload is the window's id itself, carried in the pointer's value, not an address to
		// read.
		return grabWindow(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(source.payload)), picture);
	default:
		redirect(0);
		return fail("Sharing an area of a screen is not supported.");
	}
}

// The screens in the order the desktop gives them, the primary first; the whole
// root where the server lists no monitors.
bool X11Grabber::screenRect(int index, Rect &rect) {
	std::vector<Rect> screens;
	if (mMonitors) {
		auto monitors =
		    reply(xcb_randr_get_monitors_reply(mConnection, xcb_randr_get_monitors(mConnection, mRoot, 1), nullptr));
		if (monitors) {
			for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem;
			     xcb_randr_monitor_info_next(&it)) {
				const Rect monitor{it.data->x, it.data->y, it.data->width, it.data->height};
				// Monitors A, B and C with B primary come out as B, A, C, so index 0 is the
				// primary.
				if (it.data->primary)
					screens.insert(screens.begin(), monitor);
				else
					screens.push_back(monitor);
			}
		}
	}
	if (screens.empty()) {
		auto geometry = reply(xcb_get_geometry_reply(mConnection, xcb_get_geometry(mConnection, mRoot), nullptr));
		if (geometry) screens.push_back({0, 0, geometry->width, geometry->height});
	}
	if (index < 0 || index >= int(screens.size())) return false;
	rect = screens[size_t(index)];
	return rect.width > 0 && rect.height > 0;
}

bool X11Grabber::grabScreen(int index, Picture &picture) {
	Rect rect;
	if (!screenRect(index, rect)) return fail("Screen " + std::to_string(index) + " does not exist.");
	// Taken before reading: what is drawn from now on is reported next time.
	const bool drawnKnown = mDamage && mDamage->isValid() && mDamage->take(mDrawn);
	picture.changed.clear();
	// Only the same rectangle as last time will do: after a monitor moved or changed size, the
	// offsets in the segment no longer fit.
	if (drawnKnown && mMirrored && same(*mMirrored, rect)) {
		for (const Rect &drawn : mDrawn)
			if (const Rect area = within(drawn, rect.x, rect.y, rect.width, rect.height); area.width)
				picture.changed.push_back(area);
		// The cursor drawn in last time goes with what the server has there.
		if (mCursorArea.width) picture.changed.push_back(mCursorArea);
		if (!readChangedLines(rect, picture)) {
			// Some lines may have been read and others not, so the next grab starts from a whole
			// picture.
			mMirrored.reset();
			return false;
		}
		picture.whole = false;
	} else {
		mMirrored.reset();
		if (!readDrawable(mRoot, rect, picture)) return false;
		picture.whole = true;
		// Without a damage report there is no point in time from which changes are counted, so the
		// next grab reads everything again.
		if (drawnKnown) mMirrored = rect;
	}
	mCursorArea = drawCursor(rect, picture);
	if (mCursorArea.width && !picture.whole) picture.changed.push_back(mCursorArea);
	return true;
}

bool X11Grabber::readChangedLines(const Rect &screen, Picture &picture) {
	// Whole lines of the screen, which lie in the segment as a whole picture's do.
	std::vector<std::pair<int, int>> lines;
	for (const Rect &area : picture.changed)
		lines.emplace_back(area.y, area.y + area.height);
	// Sorted by top so that one pass can merge spans that overlap or touch: (10, 20), (15, 30) and
	// (40, 50) become two reads, 10 to 30 and 40 to 50.
	std::sort(lines.begin(), lines.end());
	std::vector<xcb_shm_get_image_cookie_t> cookies;
	for (size_t i = 0; i < lines.size();) {
		const int top = lines[i].first;
		int bottom = lines[i].second;
		for (++i; i < lines.size() && lines[i].first <= bottom; ++i)
			bottom = std::max(bottom, lines[i].second);
		cookies.push_back(xcb_shm_get_image(mConnection, mRoot, int16_t(screen.x), int16_t(screen.y + top),
		                                    uint16_t(screen.width), uint16_t(bottom - top), ~0u,
		                                    XCB_IMAGE_FORMAT_Z_PIXMAP, mSegment->id(),
		                                    uint32_t(size_t(top) * size_t(screen.width) * 4)));
	}
	bool read = true;
	// All requests are sent before the first wait, so they share a round trip. Each reply is taken
	// even after a failure: the segment is complete only when all have come, and a reply not taken
	// would stay in the connection.
	for (const auto cookie : cookies) {
		xcb_generic_error_t *error = nullptr;
		auto image = reply(xcb_shm_get_image_reply(mConnection, cookie, &error));
		free(error);
		read = read && image && (image->depth == 24 || image->depth == 32);
	}
	if (!read) return fail("The X11 display gave no picture.");
	picture.width = screen.width;
	picture.height = screen.height;
	picture.bgra = mSegment->data();
	return true;
}

bool X11Grabber::grabWindow(uint32_t window, Picture &picture) {
	auto geometry = reply(xcb_get_geometry_reply(mConnection, xcb_get_geometry(mConnection, window), nullptr));
	if (!geometry || !geometry->width || !geometry->height) {
		redirect(0);
		return fail("The shared window is gone.");
	}
	redirect(window);
	// The segment holds the window from now on, and all of it is read.
	mMirrored.reset();
	picture.whole = true;
	picture.changed.clear();
	const int border = geometry->border_width;
	bool read = false;
	if (mRedirected == window) {
		// The window's own picture, border included, while something may cover it.
		const uint32_t pixmap = xcb_generate_id(mConnection);
		// Named anew at each grab, as the server gives a resized window a new pixmap and the old
		// name would keep showing the old one.
		if (succeeded(mConnection, xcb_composite_name_window_pixmap_checked(mConnection, window, pixmap))) {
			// The pixmap starts at the outer corner of the border, so the content begins at
			// (border, border).
			read = readDrawable(pixmap, {border, border, geometry->width, geometry->height}, picture);
			xcb_free_pixmap(mConnection, pixmap);
		}
	}
	// Not redirected (no extension, or an unmapped window): what the server shows of it.
	if (!read && !readDrawable(window, {0, 0, geometry->width, geometry->height}, picture)) return false;
	auto origin = reply(xcb_translate_coordinates_reply(
	    mConnection, xcb_translate_coordinates(mConnection, window, mRoot, 0, 0), nullptr));
	// Without an origin the cursor cannot be placed, and the picture goes out without it. The area
	// it covered is not kept, as a window is read whole each time.
	if (origin) drawCursor({origin->dst_x, origin->dst_y, geometry->width, geometry->height}, picture);
	return true;
}

// mRedirected ends as 0 when the extension is absent or the server refuses, which sends
// grabWindow() to the window itself.
void X11Grabber::redirect(uint32_t window) {
	if (window == mRedirected || !mConnection) return;
	if (mRedirected && mComposite)
		xcb_composite_unredirect_window(mConnection, mRedirected, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
	mRedirected = 0;
	if (window && mComposite &&
	    succeeded(mConnection,
	              xcb_composite_redirect_window_checked(mConnection, window, XCB_COMPOSITE_REDIRECT_AUTOMATIC)))
		mRedirected = window;
	xcb_flush(mConnection);
}

bool X11Grabber::readDrawable(uint32_t drawable, const Rect &area, Picture &picture) {
	const size_t bytes = size_t(area.width) * size_t(area.height) * 4;
	// The segment only grows, so a smaller source reuses it: one made for 1920 x 1080 has 8294400
	// bytes and serves smaller pictures too.
	if (!mSegment || mSegment->size() < bytes) {
		mSegment.reset();
		mSegment = std::make_unique<SharedSegment>(mConnection, bytes);
		if (!mSegment->ok()) {
			mSegment.reset();
			return fail("No shared memory for the capture.");
		}
	}
	xcb_generic_error_t *error = nullptr;
	auto image = reply(xcb_shm_get_image_reply(
	    mConnection,
	    xcb_shm_get_image(mConnection, drawable, int16_t(area.x), int16_t(area.y), uint16_t(area.width),
	                      uint16_t(area.height), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, mSegment->id(), 0),
	    &error));
	free(error);
	// 24 and 32 bit visuals keep a pixel in 32 bits, the only layout read here.
	if (!image || (image->depth != 24 && image->depth != 32) || image->size < bytes)
		return fail("The X11 display gave no picture.");
	picture.width = area.width;
	picture.height = area.height;
	picture.bgra = mSegment->data();
	return true;
}

// Blends into the segment itself, so the server's pixels under the cursor are lost until read
// again; grabScreen() keeps the returned area for that. The area is empty without a cursor image,
// or when it lies wholly outside the picture.
media::PictureArea X11Grabber::drawCursor(const Rect &origin, Picture &picture) {
	if (!mCursor) return {};
	auto cursor =
	    reply(xcb_xfixes_get_cursor_image_reply(mConnection, xcb_xfixes_get_cursor_image(mConnection), nullptr));
	if (!cursor) return {};
	const uint32_t *pixels = xcb_xfixes_get_cursor_image_cursor_image(cursor.get());
	// The hot spot, not the corner, is at the reported position: x 500 with xhot 4 on a screen
	// starting at 480 gives left 16. A negative left or top makes the loops start inside the
	// cursor.
	const int left = cursor->x - cursor->xhot - origin.x;
	const int top = cursor->y - cursor->yhot - origin.y;
	for (int row = std::max(0, -top); row < cursor->height && top + row < picture.height; ++row) {
		for (int column = std::max(0, -left); column < cursor->width && left + column < picture.width; ++column) {
			// Premultiplied ARGB over the picture.
			const uint32_t source = pixels[row * cursor->width + column];
			const uint32_t alpha = source >> 24;
			if (!alpha) continue;
			uint8_t *target =
			    mSegment->data() + (size_t(top + row) * size_t(picture.width) + size_t(left + column)) * 4;
			for (int channel = 0; channel < 3; ++channel) {
				const uint32_t value = (source >> (8 * channel)) & 0xff;
				// The colour is already multiplied by its alpha, so only the picture below is
				// scaled: 128 at alpha 128 over 100 gives 128 + 100 * 127 / 255 = 177.
				target[channel] = uint8_t(value + target[channel] * (255 - alpha) / 255);
			}
		}
	}
	return within({left, top, cursor->width, cursor->height}, 0, 0, picture.width, picture.height);
}

} // namespace vantrope::internal
