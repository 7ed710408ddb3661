#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Images read from files, turned the way their metadata says, and icons rendered once to PNG.
class ImageFiles {
public:
	static QImage getImage(const QString &pUri);
	// Renders an SVG icon once into a PNG file of the user's own cache; empty when it cannot.
	static QString getIconAsPng(const QString &iconPath, const QSize &size);
};
