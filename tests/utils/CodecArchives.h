#pragma once

// Files for the download tests: whole-file reads and writes, bzip2 archives as the codec
// vendor packs them, and their digests.

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <bzlib.h>

namespace codecarchives {

inline QByteArray readFile(const QString &path) {
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &content) {
	QFile file(path);
	return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

inline QByteArray bzip2(const QByteArray &data) {
	QByteArray out(data.size() + data.size() / 100 + 600, Qt::Uninitialized);
	unsigned int size = unsigned(out.size());
	if (BZ2_bzBuffToBuffCompress(out.data(), &size, const_cast<char *>(data.constData()), unsigned(data.size()), 9, 0,
	                             0) != BZ_OK)
		return {};
	out.truncate(int(size));
	return out;
}

inline QString sha256(const QByteArray &data) {
	return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

} // namespace codecarchives
