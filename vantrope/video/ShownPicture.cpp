/*
 * Turns a decoded picture into an image on first demand, concurrent askers waiting for that one
 * conversion, and recycles its planes at destruction.
 */
#include "vantrope/video/ShownPicture.h"

#include "vantrope/media/PictureConverter.h"
#include "vantrope/media/PicturePlanes.h"

namespace vantrope::internal {

ShownPicture::~ShownPicture() {
	media::PicturePlanes::recycle(std::move(mPicture));
}

QImage ShownPicture::image() const {
	std::call_once(mConverted, [this] { mImage = media::PictureConverter::toImage(mPicture); });
	return mImage;
}

} // namespace vantrope::internal
