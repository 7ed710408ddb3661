// Files on disk: avatars, vCards, file types, images, digests, free names and icon renderings.
#include "tool/Utils.h"

#include "base/LogCategories.h"
#include "base/paths/AppPaths.h"
#include "model/setting/SettingsModel.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QUrlQuery>
#include <QUuid>
#include <unistd.h>

namespace {
QString mimeTypeName(const QString &path) {
	return QMimeDatabase().mimeTypeForFile(path).name();
}

// A name longer than this many UTF-8 bytes is cut: file systems take 255.
constexpr qsizetype kMaxNameBytes = 200;
} // namespace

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
	const QString name =
	    QStringLiteral("%1.%2").arg(QUuid::createUuid().toString(QUuid::WithoutBraces), QFileInfo(path).suffix());
	const QString target = AppPaths::getAvatarsDirPath() + name;
	if (!QFile::copy(path, target)) {
		qCWarning(lcUi).noquote() << "[Utils] Avatar couldn't be created to " + target;
		return {};
	}
	QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
	return QStringLiteral("image://%1/%2").arg("avatar", name);
}

QString Utils::getFilePathInFolder(const QString &folder, const QString &name) {
	QString clean;
	clean.reserve(name.size());
	for (const QChar c : name)
		if (c != '/' && c != '\\' && c.unicode() >= 0x20 && c.unicode() != 0x7F) clean += c;
	// No hidden file, no "." or "..".
	while (clean.startsWith('.'))
		clean.remove(0, 1);
	while (clean.toUtf8().size() > kMaxNameBytes)
		clean.chop(clean.size() > 1 && clean.at(clean.size() - 1).isLowSurrogate() ? 2 : 1);
	clean = clean.trimmed();
	if (clean.isEmpty()) return {};
	const QDir dir(folder);
	const QString path = dir.absoluteFilePath(clean);
	// Whatever the cleaning missed, the result stays a direct child of the folder.
	if (QFileInfo(path).absolutePath() != QFileInfo(dir.absolutePath() + '/').absolutePath()) return {};
	return path;
}

QString Utils::createVCardFile(const QString &username, const QString &vcardAsString) {
	// The name comes from the contact, which a directory or a peer may have written.
	const QString path = getFilePathInFolder(AppPaths::getVcardsDirPath(), username + ".vcf");
	if (path.isEmpty()) return {};
	QSaveFile file(path);
	if (!file.open(QIODevice::WriteOnly | QIODevice::Text) ||
	    !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
		return {};
	file.write(vcardAsString.toUtf8());
	return file.commit() ? path : QString();
}

void Utils::shareByEmail(const QString &subject, const QString &body, const QString &attachment,
                         const QString &receiver) {
	Q_UNUSED(attachment) // a mail link cannot carry a file
	auto field = [](const char *name, const QString &value) {
		return QString(name) + '=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
	};
	const QString query = field("to", receiver) + '&' + field("subject", subject) + '&' + field("body", body);
	QDesktopServices::openUrl(QUrl("mailto:?" + query, QUrl::StrictMode));
}

QString Utils::getFilename(const QUrl &url) {
	return url.fileName(QUrl::FullyDecoded);
}

bool Utils::fileExists(const QString &path) {
	return !path.isEmpty() && QFileInfo::exists(path);
}

bool Utils::isImage(const QString &path) {
	if (path.isEmpty()) return false;
	if (!QFileInfo::exists(path) || SettingsModel::getVfsEncrypted()) return mimeTypeName(path).contains("image/");
	if (!mimeTypeName(path).contains("image/")) return false;
	QImageReader reader(path);
	return reader.canRead() && reader.imageCount() == 1;
}

bool Utils::isAnimatedImage(const QString &path) {
	if (path.isEmpty() || !QFileInfo::exists(path) || !mimeTypeName(path).contains("image/")) return false;
	QImageReader reader(path);
	return reader.canRead() && reader.supportsAnimation() && reader.imageCount() > 1;
}

bool Utils::isVideo(const QString &path) {
	return !path.isEmpty() && mimeTypeName(path).contains("video/");
}

bool Utils::isPdf(const QString &path) {
	return !path.isEmpty() && mimeTypeName(path).contains("application/pdf");
}

bool Utils::isText(const QString &path) {
	return !path.isEmpty() && mimeTypeName(path).contains("text");
}

bool Utils::canHaveThumbnail(const QString &path) {
	return !path.isEmpty() && (isImage(path) || isAnimatedImage(path) || isVideo(path));
}

QImage Utils::getImage(const QString &pUri) {
	const QImage plain(pUri);
	QImageReader reader(pUri);
	reader.setAutoTransform(true);
	if (plain.isNull()) reader.setDecideFormatFromContent(true);
	return reader.read();
}

QString Utils::getFileChecksum(const QString &filePath) {
	QFile file(filePath);
	if (!file.open(QIODevice::ReadOnly)) return {};
	QCryptographicHash hash(QCryptographicHash::Sha256);
	if (!hash.addData(&file)) return {};
	return QString::fromLatin1(hash.result().toHex());
}

QString Utils::getCaptureDirpaths() {
	return AppPaths::getCapturesDirPath();
}

QString Utils::getSafeFilePath(const QString &path, bool *ok) {
	if (ok) *ok = true;
	if (!QFileInfo::exists(path)) return path;
	const QFileInfo info(path);
	const QString folder = info.absolutePath();
	const QString base = info.baseName();
	const QString suffix = info.completeSuffix();
	for (int n = 1; n < 100; ++n) {
		const QString candidate = QStringLiteral("%1/%2 (%3).%4").arg(folder, base).arg(n).arg(suffix);
		if (!QFileInfo::exists(candidate)) return candidate;
	}
	if (ok) *ok = false;
	return {};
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
	QSaveFile out(target);
	if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
	    !image.save(&out, "PNG") || !out.commit())
		return {};
	return target;
}

QString Utils::generateSavedFilename(const QString &name, const QString &other) {
	static const QRegularExpression unsafe(QStringLiteral("[<>:\"/\\\\?*+|_\\-]+"));
	return QStringLiteral("%1_%2_%3")
	    .arg(QDateTime::currentDateTime().toString("yyyy-MM-dd_hh-mm-ss"), QString(name).remove(unsafe),
	         QString(other).remove(unsafe));
}
