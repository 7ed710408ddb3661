#pragma once

namespace vantrope::media {

// FFmpeg's own messages go into the library's log at debug level, not to the
// standard error: the library says in its own words what failed. Once is enough.
void routeAvLog();

} // namespace vantrope::media
