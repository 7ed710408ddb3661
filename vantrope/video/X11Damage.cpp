#include "vantrope/video/X11Damage.h"

#include <cstdlib>
#include <memory>
#include <xcb/damage.h>
#include <xcb/xfixes.h>

namespace vantrope::internal {

X11Damage::X11Damage(xcb_connection_t *connection, uint32_t root) : mConnection(connection) {
	std::unique_ptr<xcb_damage_query_version_reply_t, decltype(&free)> version(
	    xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr), &free);
	if (!version) return;
	// Regions need XFIXES 2, which the grabber asked for already.
	mRegion = xcb_generate_id(connection);
	xcb_xfixes_create_region(connection, mRegion, 0, nullptr);
	const uint32_t damage = xcb_generate_id(connection);
	// One event when something is drawn after a look; the events themselves are not used.
	xcb_generic_error_t *error = xcb_request_check(
	    connection, xcb_damage_create_checked(connection, damage, root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY));
	free(error);
	// Without it nothing would ever seem drawn: the picture would freeze.
	if (!error) mDamage = damage;
}

X11Damage::~X11Damage() {
	if (mDamage) xcb_damage_destroy(mConnection, mDamage);
	if (mRegion) xcb_xfixes_destroy_region(mConnection, mRegion);
	xcb_flush(mConnection);
}

bool X11Damage::take(std::vector<media::PictureArea> &areas) {
	areas.clear();
	if (!mDamage) return false;
	// Emptied and read in one go: what is drawn after it is reported next time, and read now too.
	const xcb_void_cookie_t subtracted = xcb_damage_subtract_checked(mConnection, mDamage, XCB_NONE, mRegion);
	std::unique_ptr<xcb_xfixes_fetch_region_reply_t, decltype(&free)> region(
	    xcb_xfixes_fetch_region_reply(mConnection, xcb_xfixes_fetch_region(mConnection, mRegion), nullptr), &free);
	// Answered before the region was: no further wait. An empty region from a failed subtraction
	// would say that nothing was drawn.
	xcb_generic_error_t *error = xcb_request_check(mConnection, subtracted);
	free(error);
	// Its notices would pile up in the connection's queue.
	while (xcb_generic_event_t *event = xcb_poll_for_event(mConnection))
		free(event);
	if (!region || error) return false;
	const xcb_rectangle_t *rectangles = xcb_xfixes_fetch_region_rectangles(region.get());
	const int count = xcb_xfixes_fetch_region_rectangles_length(region.get());
	areas.reserve(size_t(count));
	for (int i = 0; i < count; ++i)
		areas.push_back({rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height});
	return true;
}

} // namespace vantrope::internal
