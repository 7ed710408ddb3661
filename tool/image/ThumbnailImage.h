#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The thumbnail of a chat file: decoded (large pictures at a reduced size), its proportions
// kept or, for a very tall or wide picture, cropped to the box, transparency flattened onto
// white, SVG rendered directly, and turned the way the file's EXIF orientation says.
class ThumbnailImage {
public:
	static constexpr QSize kBox{285, 345};

	// A null image when no decoder reads the file.
	static QImage fromFile(const QString &path);
	// The thumbnail of a decoded picture of the file at path.
	static QImage prepare(const QString &path, const QImage &source, QSize sourceSize);

private:
	static QImage decode(const QString &path, QSize *sourceSize);
	static QImage oriented(const QImage &thumbnail, quint16 orientation);
};
