/*
 * Turns an image id into a window picture: the id is read as a decimal handle, the grab function
 * given at construction fetches the picture, and the result is scaled to fit.
 */
#include "tool/image/WindowImageProvider.h"

#include "base/thread/ThreadSanitizer.h"

WindowImageProvider::WindowImageProvider(Grab grab, Qt::TransformationMode scaling) :
    QQuickImageProvider(QQmlImageProviderBase::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading),
    mGrab(grab), mScaling(scaling) {}

WindowImageProvider::~WindowImageProvider() {
	ThreadSanitizer::afterUses(this);
}

QImage WindowImageProvider::placeholder(QSize *size) {
	QImage image(10, 10, QImage::Format_Indexed8);
	image.setColorTable({QColor(Qt::gray).rgb()});
	image.fill(0);
	if (size) *size = image.size();
	return image;
}

QImage WindowImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {
	// Declared first, so it is destroyed last, on whichever path the function returns.
	const ThreadSanitizer::EndOfUse end(this);
	if (requestedSize.isNull()) return placeholder(size);
	// Text that is no number parses as 0 and so gets the placeholder too.
	const qint64 handle = id.toLongLong();
	if (handle <= 0) return placeholder(size);
	QImage image = mGrab(quint64(handle));
	// Qt would give an empty size one pixel; nothing fits in it.
	if (requestedSize.isValid() && !image.isNull())
		image = requestedSize.isEmpty() ? QImage() : image.scaled(requestedSize, Qt::KeepAspectRatio, mScaling);
	if (size) *size = image.size();
	return image;
}
