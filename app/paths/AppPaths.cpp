/*
 * Works out where the program keeps its files, from two roots. Per-user paths start at Qt's
 * standard locations and pass through the ensure methods, which create what is missing or end the
 * program. Package paths start at getPackageDir(), which is found from the application folder, and
 * are returned relative to that folder. Results are converted to native separators last, after the
 * work with forward slashes is done.
 */
#include "app/paths/AppPaths.h"

#include "app/LogCategories.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString writableLocation(QStandardPaths::StandardLocation location) {
	return QStandardPaths::writableLocation(location);
}

// A per-user folder under `base`, created when missing; ends with a separator.
QString userDirPath(QStandardPaths::StandardLocation base, const QString &subPath) {
	// `subPath` must begin with "/", as the standard location has no separator at its end: "/data"
	// and "/logs/" give "/data/logs/". The closing slash is kept, so a file name can be appended
	// directly.
	const QString path = writableLocation(base) + subPath;
	AppPaths::ensureDirPathExists(path);
	return QDir::toNativeSeparators(path);
}

QString userFilePath(QStandardPaths::StandardLocation base, const QString &subPath) {
	return AppPaths::ensureFilePathExists(writableLocation(base) + subPath);
}

// The package data folder relative to the application folder, with forward slashes.
QString packageDataDirRelativePath() {
	QDir dir = AppPaths::getPackageDir();
	// A failed cd() leaves `dir` where it was, so the missing folder is created under the package
	// folder and entered with a second cd().
	if (!dir.cd(QStringLiteral("share"))) {
		AppPaths::ensureDirPathExists(dir.absoluteFilePath(QStringLiteral("share")));
		dir.cd(QStringLiteral("share"));
	}
	const QDir appDir(QCoreApplication::applicationDirPath());
	// With the program in /opt/app/bin and the data in /opt/app/share, this gives "../share".
	// There is no separator at the end, so what callers append begins with "/".
	const QString relative = appDir.relativeFilePath(dir.absolutePath());
	qCInfo(lcPaths).noquote() << appDir.absolutePath() + QStringLiteral(" VS ") + dir.absolutePath() +
	                                 QStringLiteral(" == ") + relative;
	return relative;
}
} // namespace

void AppPaths::ensureDirPathExists(const QString &path) {
	QDir dir(path);
	// mkpath(".") creates the folder itself together with any missing parents.
	if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
		qFatal("Unable to access at directory: `%s`", path.toUtf8().constData());
}

QString AppPaths::ensureFilePathExists(const QString &path) {
	const QFileInfo info(path);
	// The parent comes first, because opening a file creates the file but not its folders.
	ensureDirPathExists(info.path());
	if (!info.exists()) {
		QFile file(path);
		// ReadWrite creates the missing file without content; it is closed when `file` goes out of
		// scope.
		if (!file.open(QIODevice::ReadWrite)) qFatal("Unable to access at path: `%s`", path.toUtf8().constData());
	}
	return QDir::toNativeSeparators(path);
}

// Only looks and creates nothing, unlike the ensure methods. With `isWritable` set, a file that
// exists but cannot be written counts as absent.
bool AppPaths::filePathExists(const QString &path, bool isWritable) {
	const QFileInfo info(path);
	if (!info.dir().exists()) return false;
	if (isWritable && !info.isWritable()) return false;
	return info.exists();
}

bool AppPaths::filePathsEqual(const QString &first, const QString &second) {
	if (first == second) return false;
	// Qt leaves the comparison of two missing files undefined, so the answer means something only
	// for files that exist.
	return QFileInfo(first) == QFileInfo(second);
}

QString AppPaths::getAppLocalDataDirPath() {
	return userDirPath(QStandardPaths::AppLocalDataLocation, QStringLiteral("/"));
}
QString AppPaths::getAvatarsDirPath() {
	return userDirPath(QStandardPaths::AppLocalDataLocation, QStringLiteral("/avatars/"));
}
QString AppPaths::getCodecsDirPath() {
	return userDirPath(QStandardPaths::AppLocalDataLocation, QStringLiteral("/codecs/"));
}
QString AppPaths::getDownloadDirPath() {
	return userDirPath(QStandardPaths::AppLocalDataLocation, QStringLiteral("/files/"));
}
QString AppPaths::getLogsDirPath() {
	return userDirPath(QStandardPaths::AppLocalDataLocation, QStringLiteral("/logs/"));
}
QString AppPaths::getToolsDirPath() {
	return userDirPath(QStandardPaths::AppLocalDataLocation, QStringLiteral("/tools/"));
}
QString AppPaths::getUserCertificatesDirPath() {
	return userDirPath(QStandardPaths::AppLocalDataLocation, QStringLiteral("/usr-crt/"));
}
QString AppPaths::getVcardsDirPath() {
	return userDirPath(QStandardPaths::AppLocalDataLocation, QStringLiteral("/vcards/"));
}
QString AppPaths::getZrtpSecretsFilePath() {
	return userFilePath(QStandardPaths::AppLocalDataLocation, QStringLiteral("/zidcache"));
}
// Captures go under the user's documents, not under the application data like the other folders.
QString AppPaths::getCapturesDirPath() {
	return userDirPath(QStandardPaths::DocumentsLocation, QStringLiteral("/orviadesk/captures/"));
}

// With `writable` false the path is only reported and the folder may not exist.
QString AppPaths::getConfigDirPath(bool writable) {
	const QString path = writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/");
	if (writable) ensureDirPathExists(path);
	return QDir::toNativeSeparators(path);
}

// Without `configPath`, the standard file in the configuration folder is used. For writing, a
// given path is taken as it is, made absolute and created if missing. For reading, "work.rc" is
// tried first as given, then inside the configuration folder; if neither is a file, the result is
// an empty string.
QString AppPaths::getConfigFilePath(const QString &configPath, bool writable) {
	QString path;
	if (configPath.isEmpty()) {
		path = writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/vantroperc");
	} else {
		const QFileInfo info(configPath);
		if (writable || info.isFile()) {
			path = info.absoluteFilePath();
		} else {
			const QFileInfo inConfigDir(getConfigDirPath(false) + configPath);
			if (inConfigDir.isFile()) path = inConfigDir.absoluteFilePath();
		}
	}
	if (writable) return ensureFilePathExists(path);
	return QDir::toNativeSeparators(path);
}

QString AppPaths::getPackageDataDirPath() {
	return QDir::toNativeSeparators(packageDataDirRelativePath());
}
QString AppPaths::getFactoryConfigFilePath() {
	return QDir::toNativeSeparators(packageDataDirRelativePath() + QStringLiteral("/orviadesk/vantroperc-factory"));
}
QString AppPaths::getRootCaFilePath() {
	return QDir::toNativeSeparators(packageDataDirRelativePath() + QStringLiteral("/vantrope/rootca.pem"));
}

QString AppPaths::getMediaPluginsDirPath() {
	QDir dir = getPackageDir();
	dir.cd(QStringLiteral("lib/fluxwerk/plugins")); // stays at the package folder when absent
	// cleanPath: Qt gives "../" for a parent folder.
	const QString relative = QDir(QCoreApplication::applicationDirPath()).relativeFilePath(dir.absolutePath());
	return QDir::toNativeSeparators(QDir::cleanPath(relative));
}

// Returns the folder that holds "lib" or "lib64": the application folder itself if it has one of
// them, otherwise its parent. For /opt/app/bin without "lib", that is /opt/app. If the parent has
// none of the expected folders either, a warning is logged and the parent is still returned. A
// folder named "MacOS" leads to its parent without these tests.
QDir AppPaths::getPackageDir() {
	QDir dir(QCoreApplication::applicationDirPath());
	if (dir.dirName() == QLatin1String("MacOS")) {
		dir.cdUp();
	} else if (!dir.exists(QStringLiteral("lib")) && !dir.exists(QStringLiteral("lib64"))) {
		dir.cdUp();
		if (!dir.exists(QStringLiteral("lib")) && !dir.exists(QStringLiteral("lib64")) &&
		    !dir.exists(QStringLiteral("plugins")))
			qCWarning(lcPaths) << "The application's location is not correct: You have to put your 'bin/' folder next "
			                      "to 'lib/' or 'plugins/' folder.";
	}
	return dir;
}
