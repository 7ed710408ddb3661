/*
 * Works out names and paths for files about to be written: one method probes the disk for a free
 * path, one fits a name into a folder, one makes a dated name. None of them creates the file; that
 * is left to the caller.
 */
#include "base/paths/FileNames.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// A name longer than this many UTF-8 bytes is cut: file systems take 255.
constexpr qsizetype kMaxNameBytes = 200;
} // namespace

QString FileNames::getSafeFilePath(const QString &path, bool *ok) {
	if (ok) *ok = true;
	if (!QFileInfo::exists(path)) return path;
	const QFileInfo info(path);
	const QString folder = info.absolutePath();
	const QString base = info.baseName();
	const QString suffix = info.completeSuffix();
	for (int n = 1; n < 100; ++n) {
		// The number goes before the complete suffix: a taken "a.tar.gz" becomes "a (1).tar.gz".
		const QString candidate = QStringLiteral("%1/%2 (%3).%4").arg(folder, base).arg(n).arg(suffix);
		if (!QFileInfo::exists(candidate)) return candidate;
	}
	if (ok) *ok = false;
	return {};
}

QString FileNames::getFilePathInFolder(const QString &folder, const QString &name) {
	QString clean;
	clean.reserve(name.size());
	for (const QChar c : name)
		if (c != '/' && c != '\\' && c.unicode() >= 0x20 && c.unicode() != 0x7F) clean += c;
	// No hidden file, no "." or "..".
	while (clean.startsWith('.'))
		clean.remove(0, 1);
	// The limit counts bytes but the cut goes by characters; a surrogate pair goes whole, so 201
	// bytes ending in a four-byte character become 197.
	while (clean.toUtf8().size() > kMaxNameBytes)
		clean.chop(clean.size() > 1 && clean.at(clean.size() - 1).isLowSurrogate() ? 2 : 1);
	clean = clean.trimmed();
	if (clean.isEmpty()) return {};
	const QDir dir(folder);
	const QString path = dir.absoluteFilePath(clean);
	// Whatever the cleaning missed, the result stays a direct child of the folder.
	if (QFileInfo(path).absolutePath() != QFileInfo(dir.absolutePath() + '/').absolutePath()) return {};
	return path;
}

QString FileNames::generateSavedFilename(const QString &name, const QString &other) {
	// Underscores are stripped too, so "_" only separates: date, time, name, other.
	static const QRegularExpression unsafe(QStringLiteral("[<>:\"/\\\\?*+|_\\-]+"));
	return QStringLiteral("%1_%2_%3")
	    .arg(QDateTime::currentDateTime().toString("yyyy-MM-dd_hh-mm-ss"), QString(name).remove(unsafe),
	         QString(other).remove(unsafe));
}
