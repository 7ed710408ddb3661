#pragma once

#include <QDir>
#include <QString>

// Where the program's folders and files live. Per-user folders are created on
// first use; a folder or file that cannot be created ends the program, since
// nothing can run without them. Returned paths use native separators.
class AppPaths {
public:
	static void ensureDirPathExists(const QString &path);
	// Creates the parent folder, then an empty file when nothing of that name exists.
	static QString ensureFilePathExists(const QString &path);
	static bool filePathExists(const QString &path, bool isWritable);
	// True for two different spellings of one file; false for the same text.
	static bool filePathsEqual(const QString &first, const QString &second);

	static QString getAppLocalDataDirPath();
	static QString getAvatarsDirPath();
	static QString getCapturesDirPath();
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
