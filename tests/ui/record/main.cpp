// The recordings page and list against the running core: recording files
// written into the recordings folder for the views to find, play, export and delete.
#include "../PeerTestMain.h"

#include "../../common/MediaFiles.h"
#include "app/App.h"
#include "base/paths/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

// What the QML tests ask of the machine (OrviaTest's RecordFiles).
class RecordFiles : public QObject {
	Q_OBJECT
public:
	QTemporaryDir exports;

	Q_INVOKABLE QString folder() const { return AppPaths::getCapturesDirPath(); }
	Q_INVOKABLE void clear() {
		QDir(folder()).removeRecursively();
		QDir().mkpath(folder());
	}
	// A recording of `durationMs` milliseconds: WAV or Matroska, by the suffix.
	Q_INVOKABLE bool write(const QString &name, int durationMs) {
		const QString path = QDir(folder()).filePath(name);
		return name.endsWith(".wav") ? mediafiles::writeWav(path, durationMs) : mediafiles::writeMka(path, durationMs);
	}
	Q_INVOKABLE bool writeText(const QString &name, const QString &text) {
		QFile file(QDir(folder()).filePath(name));
		return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
	}
	Q_INVOKABLE bool exists(const QString &path) const { return QFileInfo::exists(path); }
	Q_INVOKABLE qint64 size(const QString &path) const { return QFileInfo(path).size(); }
	// A place outside the recordings folder, with blanks in its name.
	Q_INVOKABLE QString exportPath(const QString &name) const { return exports.filePath(name); }
	Q_INVOKABLE void useAsMainWindow(QQuickWindow *window) { App::getInstance()->setMainWindow(window); }
};

int main(int argc, char **argv) {
	return peertest::run<RecordFiles>(argc, argv, "RecordFiles", {}, {});
}

#include "main.moc"
