#pragma once

#include <QString>

// The SHA-256 digest of a file's content, as lowercase hex; empty when the file cannot be read.
class FileDigest {
public:
	static QString sha256(const QString &filePath);
};
