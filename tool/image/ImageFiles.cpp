/*
 * Reads pictures in their upright orientation and turns SVG icons into PNG files kept in a cache
 * folder. The cache file's name is a hash of the icon's content and size, so a later call with the
 * same input finds the finished file.
 */
#include "tool/image/ImageFiles.h"

#include "base/paths/AppPaths.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <unistd.h>

QImage ImageFiles::getImage(const QString &pUri) {
	const QImage plain(pUri);
	QImageReader reader(pUri);
	reader.setAutoTransform(true);
	// When the plain load fails, the reader goes by the file's content instead of its suffix.
	if (plain.isNull()) reader.setDecideFormatFromContent(true);
	return reader.read();
}

QString ImageFiles::getIconAsPng(const QString &iconPath, const QSize &size) {
	QString path = iconPath;
	if (path.startsWith("image://internal/")) path = ":/data/image/" + path.mid(17);
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly)) return {};
	const QByteArray svg = file.readAll();
	QSvgRenderer renderer(svg);
	if (!renderer.isValid()) return {};
	QCryptographicHash hash(QCryptographicHash::Sha256);
	hash.addData(svg);
	// The size is part of the hash, so 16x16 and 32x32 renderings of one icon get separate files.
	hash.addData(QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()));
	// The user's own cache, not the shared temporary folder, where another user could plant the name.
	const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/icons";
	AppPaths::ensureDirPathExists(folder);
	const QString target = folder + "/orvia_icon_" + QString::fromLatin1(hash.result().toHex()) + ".png";
	const QFileInfo existing(target);
	if (existing.exists()) {
		if (existing.isFile() && !existing.isSymLink() && existing.ownerId() == ::geteuid()) return target;
		return {};
	}
	QImage image(size, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::transparent);
	QPainter painter(&image);
	renderer.render(&painter);
	painter.end();
	// The target name appears only on commit, so a half-written PNG is not found there by a later
	// call.
	QSaveFile out(target);
	if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
	    !image.save(&out, "PNG") || !out.commit())
		return {};
	return target;
}
