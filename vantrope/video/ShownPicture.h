#pragma once

#include <QImage>
#include <mutex>

#include "vantrope/media/VideoCodec.h"

namespace vantrope::internal {

// A decoded picture handed, shared, to the renderers that may show it: a renderer converts it
// straight into its texture when it draws it, so a picture nobody draws costs no conversion. Its
// image is made only when first asked for, once for all who ask.
class ShownPicture {
public:
	explicit ShownPicture(media::VideoPicture picture) : mPicture(std::move(picture)) {}
	// Its planes go to the next decoded picture.
	~ShownPicture();
	ShownPicture(const ShownPicture &) = delete;
	ShownPicture &operator=(const ShownPicture &) = delete;

	const media::VideoPicture &picture() const { return mPicture; }
	// Any thread; a null image for a picture that holds none.
	QImage image() const;

private:
	media::VideoPicture mPicture; // never changed until it goes
	mutable std::once_flag mConverted;
	mutable QImage mImage;
};

} // namespace vantrope::internal
