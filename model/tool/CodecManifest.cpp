/*
 * Keeps a text manifest of SHA-256 digests beside the files it describes and checks files against
 * it. Nothing is held between calls: each operation reads the manifest from disk, and a change is
 * made on that list in memory and then written back whole. A name has to be recorded before it can
 * be verified or renamed.
 */
#include "model/tool/CodecManifest.h"

#include "base/paths/FileDigest.h"
#include "vantrope/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>

namespace {
using Entries = QList<QPair<QString, QByteArray>>; // file name, hexadecimal digest

// A missing manifest reads as an empty list, so record() starts a new one while verify() and
// rename() fail.
Entries read(const QString &folder) {
	Entries entries;
	QFile file(QDir(folder).filePath(CodecManifest::FileName));
	if (!file.open(QIODevice::ReadOnly)) return entries;
	for (const QByteArray &line : file.readAll().split('\n')) {
		// "<64 hex digits>  <name>"; anything else is ignored.
		if (line.size() < 67 || line.mid(64, 2) != "  ") continue;
		// verify() compares digests as text, where a difference in case would count.
		const QByteArray digest = line.left(64).toLower();
		// fromHex() skips what is not a hex digit: 64 characters with ten others among them give
		// 27 bytes, and the line is dropped.
		if (QByteArray::fromHex(digest).size() != 32) continue;
		entries.append({QString::fromUtf8(line.mid(66)), digest});
	}
	return entries;
}

bool write(const QString &folder, const Entries &entries) {
	QByteArray text;
	for (const auto &[name, digest] : entries)
		text += digest + "  " + name.toUtf8() + '\n';
	// Owner-only, as everything in the program's data folder.
	return vantrope::savePrivateFile(QFile::encodeName(QDir(folder).filePath(CodecManifest::FileName)).toStdString(),
	                                 std::string_view(text.constData(), size_t(text.size())));
}

// A name that could break the one-line format is never recorded.
bool isPlainName(const QString &name) {
	return !name.isEmpty() && !name.contains('\n') && !name.contains('/') && name != "." && name != "..";
}
} // namespace

QByteArray CodecManifest::digestOf(const QString &path) {
	return FileDigest::sha256(path).toLatin1();
}

bool CodecManifest::record(const QString &folder, const QString &fileName) {
	if (!isPlainName(fileName)) return false;
	const QByteArray digest = digestOf(QDir(folder).filePath(fileName));
	if (digest.isEmpty()) return false;
	Entries entries = read(folder);
	// The old entry goes first, since verify() stops at the first one with the name.
	entries.removeIf([&](const auto &entry) { return entry.first == fileName; });
	entries.append({fileName, digest});
	return write(folder, entries);
}

bool CodecManifest::verify(const QString &folder, const QString &fileName) {
	const QByteArray digest = digestOf(QDir(folder).filePath(fileName));
	if (digest.isEmpty()) return false;
	for (const auto &[name, recorded] : read(folder))
		if (name == fileName) return recorded == digest;
	return false;
}

bool CodecManifest::rename(const QString &folder, const QString &from, const QString &to) {
	if (!isPlainName(to)) return false;
	Entries entries = read(folder);
	QByteArray digest;
	for (const auto &[name, recorded] : entries)
		if (name == from) digest = recorded;
	if (digest.isEmpty()) return false;
	// An entry `to` already had describes the file being replaced, so it goes as well.
	entries.removeIf([&](const auto &entry) { return entry.first == from || entry.first == to; });
	entries.append({to, digest});
	return write(folder, entries);
}
