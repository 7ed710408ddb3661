/*
 * Streams a file through SHA-256 without loading it whole; even an empty file yields 64 hex
 * digits.
 */
#include "base/paths/FileDigest.h"

#include <QCryptographicHash>
#include <QFile>

QString FileDigest::sha256(const QString &filePath) {
	QFile file(filePath);
	if (!file.open(QIODevice::ReadOnly)) return {};
	QCryptographicHash hash(QCryptographicHash::Sha256);
	if (!hash.addData(&file)) return {};
	return QString::fromLatin1(hash.result().toHex());
}
