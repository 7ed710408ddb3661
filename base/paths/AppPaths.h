#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// Where the program's folders and files live. Per-user folders are created on
// first use; a folder or file that cannot be created ends the program, since
// nothing can run without them. Returned paths use native separators.
// What the program keeps about the user is its owner's alone: its folders are
// created 0700 and its files 0600; only the captures folder, which the user
// browses, follows the umask.
class AppPaths {
public:
	// Creates a folder of the program's own, and its missing parents, owner-only.
	static void ensureDirPathExists(const QString &path);
	// Creates the parent folder, then an empty owner-only file when nothing of that name exists.
	static QString ensureFilePathExists(const QString &path);
	// The program's configuration, data, cache and state folders, whether they exist or not.
	static QStringList getPrivateDirPaths();
	// Takes what an older version left open to others in those folders back to the user, one log line a path.
	static void narrowPrivatePaths();
	static bool filePathExists(const QString &path, bool isWritable);
	// True for two different spellings of one file; false for the same text.
	static bool filePathsEqual(const QString &first, const QString &second);

	static QString getAppLocalDataDirPath();
	static QString getAvatarsDirPath();
	static QString getCapturesDirPath();
	// The same folder, or empty (with a warning) when it cannot be made: for callers that can do without it.
	static QString findCapturesDirPath();
	static QString getCodecsDirPath();
	static QString getConfigDirPath(bool writable = true);
	static QString getConfigFilePath(const QString &configPath = QString(), bool writable = true);
	static QString getDownloadDirPath();
	static QString getFactoryConfigFilePath();
	static QString getLogsDirPath();
	static QString getMediaPluginsDirPath();
	static QString getPackageDataDirPath();
	static QString getRootCaFilePath();
	static QString getToolsDirPath();
	static QString getUserCertificatesDirPath();
	static QString getVcardsDirPath();
	static QString getZrtpSecretsFilePath();

	static QDir getPackageDir();
};
