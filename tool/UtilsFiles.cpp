// Files on disk: avatars, vCards, file types, images, digests, free names and icon renderings.
#include "tool/Utils.h"

#include "base/LogCategories.h"
#include "base/paths/AppPaths.h"
#include "base/paths/FileDigest.h"
#include "base/paths/FileNames.h"
#include "model/tool/FileKinds.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QUrlQuery>
#include <QUuid>
#include <unistd.h>

// Copies or writes files into the application's own folders, answers questions about paths, and
// decodes or renders images. The functions that create a file return its path or image address, or
// an empty string when a step they check fails, so callers must test for that. An avatar gets a
// fresh random name on every call, while an icon's name is derived from its content and size,
// which lets a later call find the earlier rendering.
QString Utils::createAvatar(const QUrl &fileUrl) {
	const QString path = fileUrl.toLocalFile();
	if (path.isEmpty()) return {};
	if (!QFileInfo::exists(path)) {
		qCWarning(lcUi).noquote() << "[Utils] Avatar not found at " + path;
		return {};
	}
	if (QImageReader::imageFormat(path).isEmpty()) {
		qCWarning(lcUi).noquote() << "[Utils] Avatar extension not supported by QImageReader for " + path;
		return {};
	}
	// A random name keeps two pictures with the same file name apart; only the last suffix is
	// kept, so "me.old.png" ends in ".png".
	const QString name =
	    QStringLiteral("%1.%2").arg(QUuid::createUuid().toString(QUuid::WithoutBraces), QFileInfo(path).suffix());
	const QString target = AppPaths::getAvatarsDirPath() + name;
	if (!QFile::copy(path, target)) {
		qCWarning(lcUi).noquote() << "[Utils] Avatar couldn't be created to " + target;
		return {};
	}
	// QFile::copy carries over the source's permissions, so they are reset here to owner read and
	// write.
	QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
	return QStringLiteral("image://%1/%2").arg("avatar", name);
}

QString Utils::createVCardFile(const QString &username, const QString &vcardAsString) {
	// The name comes from the contact, which a directory or a peer may have written.
	const QString path = FileNames::getFilePathInFolder(AppPaths::getVcardsDirPath(), username + ".vcf");
	if (path.isEmpty()) return {};
	// QSaveFile writes to a temporary file and renames it on commit, so a failure leaves an
	// earlier card of that name untouched.
	QSaveFile file(path);
	if (!file.open(QIODevice::WriteOnly | QIODevice::Text) ||
	    !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
		return {};
	file.write(vcardAsString.toUtf8());
	// A failed write also makes commit return false, which is why the write above is not tested
	// itself.
	return file.commit() ? path : QString();
}

void Utils::shareByEmail(const QString &subject, const QString &body, const QString &attachment,
                         const QString &receiver) {
	Q_UNUSED(attachment) // a mail link cannot carry a file
	auto field = [](const char *name, const QString &value) {
		// Encoding each value keeps its own separators from starting another field: "Q&A" becomes
		// "Q%26A".
		return QString(name) + '=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
	};
	const QString query = field("to", receiver) + '&' + field("subject", subject) + '&' + field("body", body);
	QDesktopServices::openUrl(QUrl("mailto:?" + query, QUrl::StrictMode));
}

QString Utils::getFilename(const QUrl &url) {
	// Percent codes are decoded: "my%20file.txt" gives "my file.txt".
	return url.fileName(QUrl::FullyDecoded);
}

bool Utils::fileExists(const QString &path) {
	// True for a folder as well as a file.
	return !path.isEmpty() && QFileInfo::exists(path);
}

bool Utils::isImage(const QString &path) {
	return FileKinds::isImage(path);
}

bool Utils::isAnimatedImage(const QString &path) {
	return FileKinds::isAnimatedImage(path);
}

bool Utils::isVideo(const QString &path) {
	return FileKinds::isVideo(path);
}

bool Utils::isPdf(const QString &path) {
	return FileKinds::isPdf(path);
}

bool Utils::isText(const QString &path) {
	return FileKinds::isText(path);
}

bool Utils::canHaveThumbnail(const QString &path) {
	return FileKinds::canHaveThumbnail(path);
}

QImage Utils::getImage(const QString &pUri) {
	const QImage plain(pUri);
	QImageReader reader(pUri);
	// Applies the orientation stored in the picture's metadata.
	reader.setAutoTransform(true);
	// When the plain load fails, the format is taken from the content alone, ignoring the suffix.
	if (plain.isNull()) reader.setDecideFormatFromContent(true);
	return reader.read();
}

QString Utils::getFileChecksum(const QString &filePath) {
	return FileDigest::sha256(filePath);
}

QString Utils::getCaptureDirpaths() {
	return AppPaths::getCapturesDirPath();
}

QString Utils::getIconAsPng(const QString &iconPath, const QSize &size) {
	QString path = iconPath;
	if (path.startsWith("image://internal/")) path = ":/data/image/" + path.mid(17);
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly)) return {};
	const QByteArray svg = file.readAll();
	QSvgRenderer renderer(svg);
	if (!renderer.isValid()) return {};
	QCryptographicHash hash(QCryptographicHash::Sha256);
	hash.addData(svg);
	// With the size hashed too, as in "32x32", each size of an icon has its own file, and a
	// changed drawing gets a new name.
	hash.addData(QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()));
	// The user's own cache, not the shared temporary folder, where another user could plant the name.
	const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/icons";
	AppPaths::ensureDirPathExists(folder);
	const QString target = folder + "/orvia_icon_" + QString::fromLatin1(hash.result().toHex()) + ".png";
	const QFileInfo existing(target);
	if (existing.exists()) {
		// An existing entry is reused only if it is a regular file owned by the effective user;
		// otherwise the result is empty and nothing is overwritten.
		if (existing.isFile() && !existing.isSymLink() && existing.ownerId() == ::geteuid()) return target;
		return {};
	}
	QImage image(size, QImage::Format_ARGB32_Premultiplied);
	// A new QImage holds uninitialised pixels, so it is cleared before drawing.
	image.fill(Qt::transparent);
	QPainter painter(&image);
	renderer.render(&painter);
	// Painting must end before the image is saved.
	painter.end();
	QSaveFile out(target);
	// Returning before commit discards the temporary file, so the target name never holds a
	// half-written picture.
	if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
	    !image.save(&out, "PNG") || !out.commit())
		return {};
	return target;
}

