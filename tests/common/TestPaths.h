#pragma once

// Where tests and benchmarks find the project's files. Both folders are found at run time, never
// compiled in: an object that names the clone's folder is rebuilt by every clone elsewhere.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace testpaths {

namespace detail {

// The build folder is the nearest one above the program that holds CMake's cache.
inline QString findBuildDir() {
	const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
	QDir folder = QFileInfo(program).dir();
	do {
		if (folder.exists(QStringLiteral("CMakeCache.txt"))) return folder.path();
	} while (folder.cdUp());
	qFatal("no CMakeCache.txt above %s", qPrintable(program));
}

// ctest runs everything through tests/run-test, which says where the sources are; a program run
// by hand reads it from the cache of the build it belongs to.
inline QString findSourceDir(const QString &buildDir) {
	const QByteArray given = qgetenv("ORVIA_SOURCE_DIR");
	if (!given.isEmpty()) return QString::fromLocal8Bit(given);
	QFile cache(buildDir + QStringLiteral("/CMakeCache.txt"));
	if (cache.open(QIODevice::ReadOnly | QIODevice::Text)) {
		const QByteArray key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
		while (!cache.atEnd()) {
			const QByteArray line = cache.readLine().trimmed();
			if (line.startsWith(key)) return QString::fromLocal8Bit(line.mid(key.size()));
		}
	}
	qFatal("ORVIA_SOURCE_DIR is not set and %s does not name the sources", qPrintable(cache.fileName()));
}

} // namespace detail

inline const QString &buildDir() {
	static const QString folder = detail::findBuildDir();
	return folder;
}

inline const QString &sourceDir() {
	static const QString folder = detail::findSourceDir(buildDir());
	return folder;
}

// `relative` is a path from the root of the sources, such as "tests/vantrope/scenarios".
inline QString sourcePath(const QString &relative) {
	return sourceDir() + '/' + relative;
}

// `relative` is a path from the root of the build, such as "bin/orviadesk".
inline QString buildPath(const QString &relative) {
	return buildDir() + '/' + relative;
}

} // namespace testpaths
