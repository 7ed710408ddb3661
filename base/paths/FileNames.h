#pragma once

#include <QString>

// Names of the files the program writes: free, inside their folder, and safe to use.
class FileNames {
public:
	// `path` when nothing is there, else "<base> (n).<suffix>" for the first free n up to 99; empty
	// (and `ok` false) when all are taken.
	static QString getSafeFilePath(const QString &path, bool *ok = nullptr);
	// `name` as a file name inside `folder`: separators, NUL and ".." removed, kept short; empty when
	// nothing usable is left. The result never leaves the folder.
	static QString getFilePathInFolder(const QString &folder, const QString &name);
	// "yyyy-MM-dd_hh-mm-ss_<name>_<other>", each name stripped of characters that do not belong in a file name.
	static QString generateSavedFilename(const QString &name, const QString &other);
};
