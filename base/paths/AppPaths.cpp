/*
 * Builds the program's paths from two roots. Per-user paths start at Qt's standard locations;
 * those for application data and configuration contain the application's name, which must
 * therefore be set before the first call. Package paths returned as strings are relative to the
 * executable's folder and hold only when resolved from there. Many getters create the folder they
 * name on the way, and a failure there ends the process; findCapturesDirPath tries first and
 * answers with an empty path instead.
 */
#include "base/paths/AppPaths.h"

#include "base/LogCategories.h"
#include "vantrope/PrivateFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString writableLocation(QStandardPaths::StandardLocation location) {
	return QStandardPaths::writableLocation(location);
}

std::string localPath(const QString &path) {
	return QFile::encodeName(path).toStdString();
}

// A folder of the program's own under `base`, created when missing; ends with a separator.
QString userDirPath(QStandardPaths::StandardLocation base, const QString &subPath) {
	// `subPath` brings its own leading slash, because writableLocation ends without one: "/logs/"
	// gives "<base>/logs/".
	const QString path = writableLocation(base) + subPath;
	AppPaths::ensureDirPathExists(path);
	return QDir::toNativeSeparators(path);
}

// A folder the user browses, or the package's own: made under the umask, as any program's.
void ensureSharedDirPathExists(const QString &path) {
	QDir dir(path);
	if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
		qFatal("Unable to access at directory: `%s`", path.toUtf8().constData());
}

// Creating the file here, still empty, settles its permissions before anything is written to it.
QString userFilePath(QStandardPaths::StandardLocation base, const QString &subPath) {
	return AppPaths::ensureFilePathExists(writableLocation(base) + subPath);
}

// The package data folder relative to the application folder, with forward slashes.
QString packageDataDirRelativePath() {
	QDir dir = AppPaths::getPackageDir();
	// A failed cd leaves `dir` at the package folder, so "share" is still resolved against the
	// right parent when it is created; the second cd then enters it.
	if (!dir.cd(QStringLiteral("share"))) {
		ensureSharedDirPathExists(dir.absoluteFilePath(QStringLiteral("share")));
		dir.cd(QStringLiteral("share"));
	}
	const QDir appDir(QCoreApplication::applicationDirPath());
	// With the program in /opt/app/bin and the data in /opt/app/share this is "../share".
	const QString relative = appDir.relativeFilePath(dir.absolutePath());
	qCInfo(lcPaths).noquote() << appDir.absolutePath() + QStringLiteral(" VS ") + dir.absolutePath() +
	                                 QStringLiteral(" == ") + relative;
	return relative;
}
} // namespace

void AppPaths::ensureDirPathExists(const QString &path) {
	// Runs on each call of a per-user folder getter, so makePrivateDir has to report success for a
	// folder that is already there, or a second call would end the program.
	if (!vantrope::makePrivateDir(localPath(path)))
		qFatal("Unable to access at directory: `%s`", path.toUtf8().constData());
}

QString AppPaths::ensureFilePathExists(const QString &path) {
	const QFileInfo info(path);
	ensureDirPathExists(info.path());
	if (!info.exists() && !vantrope::createPrivateFile(localPath(path)))
		qFatal("Unable to access at path: `%s`", path.toUtf8().constData());
	return QDir::toNativeSeparators(path);
}

QStringList AppPaths::getPrivateDirPaths() {
	// Qt 6.4 knows no state location: the one of the XDG base directories, named as the data folder is.
	QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
	// An unset variable reads as an empty string, which is not absolute either, so unset, empty
	// and relative values all take the default.
	if (!QDir::isAbsolutePath(stateHome)) stateHome = QDir::homePath() + QStringLiteral("/.local/state");
	// Data in ~/.local/share/org/app under the generic ~/.local/share gives "org/app", and so the
	// state folder ~/.local/state/org/app.
	const QString name = QDir(writableLocation(QStandardPaths::GenericDataLocation))
	                         .relativeFilePath(writableLocation(QStandardPaths::AppLocalDataLocation));
	return {writableLocation(QStandardPaths::AppConfigLocation), writableLocation(QStandardPaths::AppLocalDataLocation),
	        writableLocation(QStandardPaths::CacheLocation), stateHome + QLatin1Char('/') + name};
}

void AppPaths::narrowPrivatePaths() {
	std::vector<std::string> paths;
	for (const QString &path : getPrivateDirPaths())
		paths.push_back(localPath(path));
	for (const auto &narrowed : vantrope::narrowAtStart(paths))
		qCWarning(lcPaths).noquote() << QString::fromStdString(narrowed.describe());
}

bool AppPaths::filePathExists(const QString &path, bool isWritable) {
	const QFileInfo info(path);
	// True needs the file itself to exist, whatever `isWritable` says; passing false only skips
	// the permission test.
	if (!info.dir().exists()) return false;
	if (isWritable && !info.isWritable()) return false;
	return info.exists();
}

bool AppPaths::filePathsEqual(const QString &first, const QString &second) {
	if (first == second) return false;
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
QString AppPaths::getCapturesDirPath() {
	const QString path = writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/orviadesk/captures/");
	ensureSharedDirPathExists(path);
	return QDir::toNativeSeparators(path);
}

QString AppPaths::findCapturesDirPath() {
	const QString path = writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/orviadesk/captures/");
	QDir dir(path);
	// Tried here first because getCapturesDirPath, called below, ends the program when it cannot
	// create the folder. Both must spell the same path, or this test guards another folder.
	if (!dir.exists() && !dir.mkpath(QStringLiteral("."))) {
		qCWarning(lcPaths).noquote() << "Unable to create the captures folder" << path;
		return QString();
	}
	return getCapturesDirPath();
}

QString AppPaths::getConfigDirPath(bool writable) {
	const QString path = writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/");
	if (writable) ensureDirPathExists(path);
	return QDir::toNativeSeparators(path);
}

// An empty `configPath` means the default file. A given one is taken as it stands when `writable`
// is set, even if it does not exist yet, and is then created. Read-only, it must be an existing
// file, looked for first as given and then inside the configuration folder.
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
	// Both branches open to a writable call have set `path`. A read-only call that found nothing
	// leaves it empty, and the empty result tells the caller so.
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
	// From /opt/app/bin this gives "../lib/fluxwerk/plugins", or ".." when the plugin folder is
	// absent.
	QDir dir = getPackageDir();
	dir.cd(QStringLiteral("lib/fluxwerk/plugins")); // stays at the package folder when absent
	// cleanPath: Qt gives "../" for a parent folder.
	const QString relative = QDir(QCoreApplication::applicationDirPath()).relativeFilePath(dir.absolutePath());
	return QDir::toNativeSeparators(QDir::cleanPath(relative));
}

// Starts at the executable's folder. One named "MacOS" yields its parent; one with lib or lib64
// beside the executable is itself the package; otherwise the parent is taken, as for bin/ next to
// lib/. An unexpected layout only logs a warning, and that parent is still returned.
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
