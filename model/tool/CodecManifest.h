#pragma once

#include <QByteArray>
#include <QString>

// The SHA-256 digests of the codec libraries installed in a codecs folder,
// recorded by the installer once the download was verified ("codecs.sha256",
// in the format of sha256sum). A library or a staged update is moved or loaded
// only while its content still has the recorded digest.
class CodecManifest {
public:
	static constexpr const char *FileName = "codecs.sha256";

	// Records the digest of `folder`/`fileName`; false when the file or the manifest cannot be read or written.
	static bool record(const QString &folder, const QString &fileName);
	// Whether the file's digest is the one recorded for its name.
	static bool verify(const QString &folder, const QString &fileName);
	// The entry of `from` now names `to` (a staged update moved into place).
	static bool rename(const QString &folder, const QString &from, const QString &to);

private:
	static QByteArray digestOf(const QString &path);
};
