/*
 * Copies a chosen picture into the avatar folder, writes a contact card to a file, and answers
 * small questions about paths. Both writers set the file's permissions to its owner alone and
 * return an empty string on failure, which is what a caller has to test.
 */
#include "tool/UserFiles.h"

#include "base/LogCategories.h"
#include "base/paths/AppPaths.h"
#include "base/paths/FileNames.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QUuid>

QString UserFiles::createAvatar(const QUrl &fileUrl) {
	const QString path = fileUrl.toLocalFile();
	// A URL that is not a local file has no local path and ends here.
	if (path.isEmpty()) return {};
	if (!QFileInfo::exists(path)) {
		qCWarning(lcUi).noquote() << "[Utils] Avatar not found at " + path;
		return {};
	}
	if (QImageReader::imageFormat(path).isEmpty()) {
		qCWarning(lcUi).noquote() << "[Utils] Avatar extension not supported by QImageReader for " + path;
		return {};
	}
	// A fresh UUID keeps avatars apart; QFile::copy does not overwrite, so a name already in use
	// would make the copy fail.
	const QString name =
	    QStringLiteral("%1.%2").arg(QUuid::createUuid().toString(QUuid::WithoutBraces), QFileInfo(path).suffix());
	const QString target = AppPaths::getAvatarsDirPath() + name;
	if (!QFile::copy(path, target)) {
		qCWarning(lcUi).noquote() << "[Utils] Avatar couldn't be created to " + target;
		return {};
	}
	// The copy carries the source's permissions, so they are set only afterwards.
	QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
	return QStringLiteral("image://%1/%2").arg("avatar", name);
}

QString UserFiles::createVCardFile(const QString &username, const QString &vcardAsString) {
	// The name comes from the contact, which a directory or a peer may have written.
	const QString path = FileNames::getFilePathInFolder(AppPaths::getVcardsDirPath(), username + ".vcf");
	if (path.isEmpty()) return {};
	// QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
	// leaves an earlier card intact.
	QSaveFile file(path);
	if (!file.open(QIODevice::WriteOnly | QIODevice::Text) ||
	    !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
		return {};
	file.write(vcardAsString.toUtf8());
	return file.commit() ? path : QString();
}

QString UserFiles::getFilename(const QUrl &url) {
	return url.fileName(QUrl::FullyDecoded);
}

bool UserFiles::fileExists(const QString &path) {
	return !path.isEmpty() && QFileInfo::exists(path);
}

QString UserFiles::getCaptureDirpaths() {
	return AppPaths::getCapturesDirPath();
}
