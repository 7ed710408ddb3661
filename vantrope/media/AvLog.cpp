/*
 * Installs one process-wide FFmpeg log callback that turns messages of warning level or worse into
 * lines of the library's debug log.
 */
#include "vantrope/media/AvLog.h"

#include <cstdarg>
#include <mutex>
#include <string>

#include "vantrope/internal/Log.h"

extern "C" {
#include <libavutil/log.h>
}

namespace vantrope::media {

namespace {
void forward(void *object, int level, const char *format, va_list arguments) {
	// FFmpeg's levels grow with verbosity, so info and debug messages stop here.
	if (level > AV_LOG_WARNING) return;
	char line[1024];
	int prefix = 1;
	av_log_format_line2(object, level, format, arguments, line, sizeof(line), &prefix);
	std::string text(line);
	while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
		text.pop_back();
	if (!text.empty()) internal::logDebug("FFmpeg: " + text);
}
} // namespace

void routeAvLog() {
	static std::once_flag routed;
	std::call_once(routed, [] { av_log_set_callback(&forward); });
}

} // namespace vantrope::media
