#include "vantrope/video/ShownPicture.h"

#include "vantrope/media/PictureConverter.h"

namespace vantrope::internal {

QImage ShownPicture::image() const {
	std::call_once(mConverted, [this] { mImage = media::PictureConverter::toImage(mPicture); });
	return mImage;
}

} // namespace vantrope::internal
