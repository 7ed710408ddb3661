#pragma once

// The recordings folder of the running application, emptied between tests, and
// what a recordings model shows.

#include "../common/MediaFiles.h"
#include "base/paths/AppPaths.h"
#include "core/recording/RecordingCore.h"
#include "core/recording/RecordingGui.h"
#include "core/recording/RecordingProxy.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <memory>

namespace recordingfixture {

inline QString folder() {
	return AppPaths::getCapturesDirPath();
}

inline QString inFolder(const QString &name) {
	return QDir(folder()).filePath(name);
}

inline void emptyFolder() {
	QDir dir(folder());
	dir.removeRecursively();
	QDir().mkpath(folder());
}

inline bool writeText(const QString &path, const QByteArray &text = "x") {
	QFile file(path);
	return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

inline RecordingCore *recordingAt(const QAbstractItemModel &model, int row) {
	auto *gui = model.data(model.index(row, 0), 0).value<RecordingGui *>();
	return gui ? gui->getCore() : nullptr;
}

// A proxy once its first scan is in; null when it never came.
inline std::unique_ptr<RecordingProxy> loadedProxy() {
	auto proxy = std::make_unique<RecordingProxy>();
	if (!QTest::qWaitFor([&]() { return !proxy->isLoading(); }, 5000)) return nullptr;
	return proxy;
}

// The file names a model shows, top row first.
inline QStringList fileNames(const QAbstractItemModel &model) {
	QStringList names;
	for (int row = 0; row < model.rowCount(); ++row)
		names << (recordingAt(model, row) ? recordingAt(model, row)->getFileName() : QString("?"));
	return names;
}

} // namespace recordingfixture
