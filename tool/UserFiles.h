#pragma once

#include <QString>
#include <QUrl>

// The files the views make for the user (avatars, vCards) and what they read of paths. Each file
// made is the user's alone.
class UserFiles {
public:
	static QString createAvatar(const QUrl &fileUrl);
	static QString createVCardFile(const QString &username, const QString &vcardAsString);
	static QString getFilename(const QUrl &url);
	static bool fileExists(const QString &path);
	static QString getCaptureDirpaths();
};
