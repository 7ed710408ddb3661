#include "ThumbnailAsyncImageResponse.h"

#include "model/setting/SettingsModel.h"
#include "tool/image/ThumbnailImage.h"
#include "vantrope/Content.h"
#include "vantrope/Factory.h"

#include <QFile>
#include <QFileInfo>

DEFINE_ABSTRACT_OBJECT(ThumbnailAsyncImageResponse)

ThumbnailAsyncImageResponse::ThumbnailAsyncImageResponse(const QString &id) : path(id) {
	if (!QFileInfo(path).isFile()) {
		mError = QStringLiteral("Not a file: %1").arg(path);
		emit finished();
		return;
	}
	const bool encrypted = SettingsModel::getVfsEncrypted();
	if (encrypted) {
		const auto content = vantrope::Factory::get()->createContentFromFile(path.toStdString());
		path = content ? QString::fromStdString(content->exportPlainFile()) : QString();
	}
	if (!path.isEmpty()) image = ThumbnailImage::fromFile(path);
	// The plain copy exists only while the thumbnail is made.
	if (encrypted && !path.isEmpty()) QFile::remove(path);
	if (image.isNull()) mError = QStringLiteral("No image in %1").arg(id);
	emit finished();
}

QQuickTextureFactory *ThumbnailAsyncImageResponse::textureFactory() const {
	return QQuickTextureFactory::textureFactoryForImage(image);
}

QString ThumbnailAsyncImageResponse::errorString() const {
	return mError;
}
