#include "ThumbnailImage.h"

#include "tool/image/QExifHeader.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>
#include <cmath>

namespace {

bool isExtreme(QSize size) {
	const double aspect = double(size.width()) / double(size.height());
	return aspect < 0.2 || aspect > 5;
}

Qt::AspectRatioMode modeFor(QSize size) {
	return isExtreme(size) ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
}

// A format QPainter can draw into, the source's own where it can.
QImage::Format canvasFormat(QImage::Format format, bool alpha) {
	switch (format) {
	case QImage::Format_Invalid:
	case QImage::Format_Mono:
	case QImage::Format_MonoLSB:
	case QImage::Format_Indexed8:
	case QImage::Format_Alpha8:
	case QImage::Format_Grayscale8:
	case QImage::Format_Grayscale16:
		return alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
	default:
		return format;
	}
}

} // namespace

QImage ThumbnailImage::fromFile(const QString &path) {
	QSize sourceSize;
	const QImage source = decode(path, &sourceSize);
	if (source.isNull()) return {};
	return prepare(path, source, sourceSize);
}

QImage ThumbnailImage::decode(const QString &path, QSize *sourceSize) {
	QImageReader reader(path);
	const QSize size = reader.size();
	*sourceSize = size;
	// A large picture is decoded near twice the box (JPEG decoders do it while decoding, at a
	// fraction of the cost of the whole picture); the thumbnail then scales it smoothly.
	if (size.width() > 0 && size.height() > 0 && reader.format() != "svg" &&
	    reader.supportsOption(QImageIOHandler::ScaledSize)) {
		const double sx = double(kBox.width()) / size.width();
		const double sy = double(kBox.height()) / size.height();
		const double scale = 2 * (isExtreme(size) ? std::max(sx, sy) : std::min(sx, sy));
		if (scale < 1)
			reader.setScaledSize(QSize(std::max(1, int(std::ceil(size.width() * scale))),
			                           std::max(1, int(std::ceil(size.height() * scale)))));
	}
	QImage image = reader.read();
	if (image.isNull()) {
		QImageReader byContent(path);
		byContent.setDecideFormatFromContent(true);
		const QByteArray format = byContent.format();
		if (!format.isEmpty()) image = QImage(path, format.constData());
	}
	if (!sourceSize->isValid() || sourceSize->isEmpty()) *sourceSize = image.size();
	return image;
}

QImage ThumbnailImage::prepare(const QString &path, const QImage &source, QSize sourceSize) {
	QExifHeader header;
	const quint16 orientation = header.loadJpegFile(path) ? header.value(QExifHeader::Orientation).toShort() : 0;
	if (sourceSize.isEmpty()) sourceSize = source.size();
	const Qt::AspectRatioMode mode = modeFor(sourceSize);

	QImage thumbnail;
	QImageReader reader(path);
	QSvgRenderer svg;
	if (reader.format() == "svg" && svg.load(path) && svg.isValid()) {
		thumbnail = QImage(kBox, canvasFormat(source.format(), true));
		thumbnail.fill(Qt::transparent);
		svg.setAspectRatioMode(mode);
		QPainter painter(&thumbnail);
		svg.render(&painter);
	} else {
		// Scaled first, then laid on white: no second picture of the source's size is made.
		QImage scaled = source.scaled(kBox, mode, Qt::SmoothTransformation);
		if (mode == Qt::KeepAspectRatioByExpanding) scaled = scaled.copy(QRect(QPoint(0, 0), kBox));
		thumbnail = QImage(scaled.size(), canvasFormat(source.format(), false));
		if (thumbnail.isNull()) return {};
		thumbnail.fill(QColor(Qt::white).rgb());
		QPainter painter(&thumbnail);
		painter.drawImage(0, 0, scaled);
	}
	return oriented(thumbnail, orientation);
}

QImage ThumbnailImage::oriented(const QImage &thumbnail, quint16 orientation) {
	if (orientation == 0) return thumbnail;
	QImage turned = thumbnail;
	int degrees = 0;
	if (orientation == 3 || orientation == 4)
		degrees = 180;
	else if (orientation == 5 || orientation == 6)
		degrees = 90;
	else if (orientation == 7 || orientation == 8)
		degrees = -90;
	if (degrees != 0) turned = turned.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
	if (orientation == 2 || orientation == 4 || orientation == 5 || orientation == 7)
		turned = turned.mirrored(true, false);
	return turned;
}
