#pragma once

#include <QImage>
#include <mutex>

#include "vantrope/media/VideoCodec.h"

namespace vantrope::internal {

// A decoded picture handed to the renderers that may show it, converted to an image only by the
// first that draws it: a picture nobody draws costs no conversion, one drawn twice costs one.
class ShownPicture {
public:
	explicit ShownPicture(media::VideoPicture picture) : mPicture(std::move(picture)) {}

	const media::VideoPicture &picture() const { return mPicture; }
	// Any thread; a null image for a picture that holds none.
	QImage image() const;

private:
	const media::VideoPicture mPicture;
	mutable std::once_flag mConverted;
	mutable QImage mImage;
};

} // namespace vantrope::internal
