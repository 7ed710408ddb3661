/*
 * Draws the next numbered test picture on each call, using one steady-clock reading for both the
 * stamp's milliseconds and the picture's microsecond timestamp, so the two agree.
 */
#include "vantrope/media/TestPatternCapture.h"

#include <chrono>

#include "vantrope/media/TestPattern.h"

namespace vantrope::media {

VideoPicture TestPatternCapture::capture() {
	const auto now =
	    std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
	        .count();
	TestPattern::Stamp stamp;
	stamp.number = mNext++;
	stamp.captureMs = static_cast<uint32_t>(now / 1000);
	stamp.pattern = mPattern;
	VideoPicture picture = TestPattern::draw(mWidth, mHeight, stamp);
	picture.timestampUs = now;
	return picture;
}

} // namespace vantrope::media
