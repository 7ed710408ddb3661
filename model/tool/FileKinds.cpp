/*
 * Sorts files by MIME type and, for images, by what Qt's image reader finds in them. The number of
 * frames separates still images from animations, and the thumbnail test accepts both as well as
 * videos.
 */
#include "model/tool/FileKinds.h"

#include "model/setting/SettingsModel.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>

namespace {
QString mimeTypeName(const QString &path) {
	return QMimeDatabase().mimeTypeForFile(path).name();
}
} // namespace

bool FileKinds::isImage(const QString &path) {
	if (path.isEmpty()) return false;
	// Without a readable file the frames cannot be counted, so the type alone decides: "a.gif"
	// passes as an image here.
	if (!QFileInfo::exists(path) || SettingsModel::getVfsEncrypted()) return mimeTypeName(path).contains("image/");
	if (!mimeTypeName(path).contains("image/")) return false;
	QImageReader reader(path);
	// A reader error gives a count of -1, which is neither still nor animated.
	return reader.canRead() && reader.imageCount() == 1;
}

bool FileKinds::isAnimatedImage(const QString &path) {
	if (path.isEmpty() || !QFileInfo::exists(path) || !mimeTypeName(path).contains("image/")) return false;
	QImageReader reader(path);
	return reader.canRead() && reader.supportsAnimation() && reader.imageCount() > 1;
}

bool FileKinds::isVideo(const QString &path) {
	return !path.isEmpty() && mimeTypeName(path).contains("video/");
}

bool FileKinds::isPdf(const QString &path) {
	return !path.isEmpty() && mimeTypeName(path).contains("application/pdf");
}

bool FileKinds::isText(const QString &path) {
	return !path.isEmpty() && mimeTypeName(path).contains("text");
}

bool FileKinds::canHaveThumbnail(const QString &path) {
	return !path.isEmpty() && (isImage(path) || isAnimatedImage(path) || isVideo(path));
}
