/*
 * Loads the picture named by the id; the id is appended to the folder path as it is, without
 * adding a separator.
 */
#include "AvatarProvider.h"

#include "base/paths/AppPaths.h"

const QString AvatarProvider::ProviderId = "avatar";

AvatarProvider::AvatarProvider() :
    QQuickImageProvider(QQmlImageProviderBase::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading),
    mAvatarsPath(AppPaths::getAvatarsDirPath()) {}

QImage AvatarProvider::requestImage(const QString &id, QSize *size, const QSize &) {
	QImage image(mAvatarsPath + id);
	if (size) *size = image.size();
	return image;
}
