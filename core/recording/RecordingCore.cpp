/*
 * Turns one file into an object that QML can show, delete or export. The constructor takes the
 * path, the name and a file time, then lets the file name supply the peer and a date that replaces
 * that time. create() adds the media facts its caller measured and moves the object to the GUI
 * thread. Deleting and exporting do their disk work in the main thread, so a long export holds
 * that thread until it ends.
 */
#include "core/recording/RecordingCore.h"

#include "base/LogCategories.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimeZone>

DEFINE_ABSTRACT_OBJECT(RecordingCore)

namespace {
// An optional word ("vocal_"), the date and time, optional milliseconds, then the peer part.
const QRegularExpression &namePattern() {
	// For "vocal_2024-03-05_14-07-09-123_alice_1" the captures are "2024-03-05", "14-07-09" and
	// "alice_1"; the milliseconds are matched but not kept.
	static const QRegularExpression pattern(
	    QStringLiteral("^(?:[A-Za-z]+_)?(\\d{4}-\\d{2}-\\d{2})_(\\d{2}-\\d{2}-\\d{2})(?:-\\d+)?_?(.*)$"));
	return pattern;
}

QDateTime fileTime(const QFileInfo &file) {
	// Not every file system records a birth time; without one the modification time stands in.
	const QDateTime birth = file.fileTime(QFileDevice::FileBirthTime);
	return birth.isValid() ? birth : file.fileTime(QFileDevice::FileModificationTime);
}

// The peer part of a matching name: the text before its last '_', or after it when that is empty.
QString peerOf(const QRegularExpressionMatch &match) {
	const QString rest = match.captured(3);
	// "alice_1" gives "alice", "a_b_c" gives "a_b", "bob" stays whole, and "_bob" gives "bob"
	// because nothing precedes its only '_'.
	const qsizetype last = rest.lastIndexOf('_');
	const QString peer = last < 0 ? rest : rest.left(last);
	return peer.isEmpty() && last >= 0 ? rest.mid(last + 1) : peer;
}
} // namespace

QString RecordingCore::peerAddressOf(const QFileInfo &file) {
	const QRegularExpressionMatch match = namePattern().match(file.completeBaseName());
	return match.hasMatch() ? peerOf(match) : QString();
}

QSharedPointer<RecordingCore> RecordingCore::create(const QFileInfo &file, int duration, bool isVideo, bool isValid,
                                                    const QString &displayName) {
	QSharedPointer<RecordingCore> core(new RecordingCore(file), &ThreadSanitizer::deleteLater);
	// The fields are set directly, before the move, so no change signal goes out during
	// construction.
	core->mDuration = duration;
	core->mIsVideo = isVideo;
	core->mIsValid = isValid;
	// An empty name keeps the one that parseFileName() chose.
	if (!displayName.isEmpty()) core->mDisplayName = displayName;
	GuiThread::moveToGuiThread(core.get());
	return core;
}

RecordingCore::RecordingCore(const QFileInfo &file) :
    mFilePath(file.absoluteFilePath()), mFileName(file.fileName()), mDateTime(fileTime(file)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	parseFileName();
}

RecordingCore::~RecordingCore() {
	Thread::checkMainThread("~" + getClassName());
}

void RecordingCore::parseFileName() {
	const QString base = QFileInfo(mFilePath).completeBaseName();
	const QRegularExpressionMatch match = namePattern().match(base);
	if (!match.hasMatch()) {
		mDisplayName = base;
		return;
	}
	// Digits can fit the pattern and still be no date, such as month 13; the file time set by the
	// constructor then stays.
	QDateTime date = QDateTime::fromString(match.captured(1) + "_" + match.captured(2), "yyyy-MM-dd_hh-mm-ss");
	if (date.isValid()) {
		date.setTimeZone(QTimeZone::systemTimeZone());
		mDateTime = date;
	}
	mPeerAddress = peerOf(match);
	mDisplayName = mPeerAddress.isEmpty() ? base : mPeerAddress;
}

QString RecordingCore::getDurationString() const {
	// The duration is in milliseconds: 3725000 is 3725 seconds, so 1 hour, 2 minutes and 5
	// seconds, shown as "1:02:05"; 65000 is shown as "01:05".
	const int seconds = mDuration / 1000;
	const int hours = seconds / 3600;
	const int minutes = (seconds - hours * 3600) / 60;
	const QString mmss = QString("%1:%2").arg(minutes, 2, 10, QChar('0')).arg(seconds % 60, 2, 10, QChar('0'));
	return hours >= 1 ? QString::number(hours) + ":" + mmss : mmss;
}

void RecordingCore::setDisplayName(const QString &name) {
	if (name == mDisplayName) return;
	mDisplayName = name;
	emit displayNameChanged();
}

void RecordingCore::setDuration(int duration) {
	if (duration == mDuration) return;
	mDuration = duration;
	emit mediaInfoChanged();
}

void RecordingCore::setIsVideo(bool isVideo) {
	if (isVideo == mIsVideo) return;
	mIsVideo = isVideo;
	emit mediaInfoChanged();
}

void RecordingCore::setIsValid(bool isValid) {
	if (isValid == mIsValid) return;
	mIsValid = isValid;
	emit mediaInfoChanged();
}

bool RecordingCore::removeFile() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	QFile file(mFilePath);
	// A file already gone counts as removed, so the list still drops its row; a failed deletion
	// emits nothing and the row stays.
	if (!file.exists() || file.remove()) {
		emit removed();
		return true;
	}
	qCWarning(lcMedia).noquote() << log(QString("Unable to delete %1 : %2").arg(mFilePath, file.errorString()));
	return false;
}

// The copy is written beside the target and renamed over it once complete, so a
// failed export never loses a file the user already had there.
bool RecordingCore::exportTo(const QString &destinationPath) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	if (destinationPath.isEmpty()) return false;
	const QFileInfo destination(destinationPath);
	// A folder as destination receives the file under its present name; any other path is taken as
	// the target file itself.
	const QString target = destination.isDir() ? QDir(destinationPath).absoluteFilePath(mFileName) : destinationPath;
	// Exporting a recording onto itself succeeds without opening or rewriting anything.
	if (QFileInfo(target) == QFileInfo(mFilePath)) return true;
	QFile source(mFilePath);
	QSaveFile copy(target);
	bool copied = source.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly);
	while (copied && !source.atEnd()) {
		// Chunks are 65536 bytes. An empty read before the end is a read error and must count as
		// failure, or the loop would never finish; a short write ends it too.
		const QByteArray chunk = source.read(1 << 16);
		copied = !chunk.isEmpty() && copy.write(chunk) == chunk.size();
	}
	if (copied)
		copied = copy.commit();
	else
		copy.cancelWriting();
	if (!copied) {
		qCWarning(lcMedia).noquote() << log(QString("Unable to export %1 to %2").arg(mFilePath, target));
		emit exportFailed(mFilePath);
	}
	return copied;
}
