#pragma once

#include "base/abstract/AbstractObject.h"

#include <QImage>
#include <QQuickImageResponse>
#include <QString>

// The thumbnail of one chat file, made in the constructor on the engine's image thread. A
// file that cannot be read finishes with an error, so the view does not wait for it forever.
class ThumbnailAsyncImageResponse : public QQuickImageResponse, public AbstractObject {
public:
	// The name is the file's path, taken literally.
	explicit ThumbnailAsyncImageResponse(const QString &id);

	QQuickTextureFactory *textureFactory() const override;
	QString errorString() const override;

	QImage image;
	QString path;

private:
	QString mError;
	DECLARE_ABSTRACT_OBJECT
};
