/*
 * Drives the listener script as a child process: commands go to its standard input as
 * tab-separated lines, and answers come back as one JSON object per line. readLines() sorts these
 * by key into the state the queries read. start() and walk() wait for their answer, while press()
 * returns at once and leaves its result to be polled.
 */
#include "ScreenReader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QtDebug>

bool ScreenReader::start(const QString &script) {
	connect(&mListener, &QProcess::readyReadStandardOutput, this, &ScreenReader::readLines);
	mListener.setProcessChannelMode(QProcess::ForwardedErrorChannel);
	mListener.start(script, {QString::number(QCoreApplication::applicationPid())});
	QDeadlineTimer deadline(20000);
	// Ends early if the script exits or fails to start, rather than using up the 20 seconds.
	while (!mReady && mListener.state() != QProcess::NotRunning && !deadline.hasExpired()) {
		mListener.waitForReadyRead(int(deadline.remainingTime()));
		readLines();
	}
	return mReady;
}

ScreenReader::~ScreenReader() {
	if (mListener.state() == QProcess::NotRunning) return;
	// The listener ends with its standard input.
	mListener.closeWriteChannel();
	if (!mListener.waitForFinished(5000)) mListener.kill();
	mListener.waitForFinished();
}

void ScreenReader::readLines() {
	// A partly received line stays buffered until its end arrives.
	while (mListener.canReadLine()) {
		const QVariantMap line = QJsonDocument::fromJson(mListener.readLine()).object().toVariantMap();
		if (line.contains("ready"))
			mReady = true;
		else if (line.contains("event"))
			mHeard << line;
		else if (line.contains("pressed"))
			mPressed.insert(line.value("pressed").toString(), line.value("done"));
		else if (line.contains("tree")) {
			mTree = line.value("tree").toList();
			emit treeChanged();
		}
	}
}

bool ScreenReader::heard(const QString &role, const QString &name) const {
	return names(role).contains(name);
}

QStringList ScreenReader::names(const QString &role) const {
	QStringList found;
	for (const auto &event : mHeard)
		if (event.value("role").toString() == role) found << event.value("name").toString();
	return found;
}

void ScreenReader::forget() {
	mHeard.clear();
}

QVariantList ScreenReader::walk() {
	// Cleared first, so that a timeout or a listener that exits yields an empty list, not the
	// previous walk.
	mTree.clear();
	QEventLoop loop;
	const auto answered = connect(this, &ScreenReader::treeChanged, &loop, &QEventLoop::quit);
	const auto ended = connect(&mListener, &QProcess::finished, &loop, &QEventLoop::quit);
	QTimer::singleShot(30000, &loop, &QEventLoop::quit);
	mListener.write("tree\n");
	loop.exec();
	disconnect(answered);
	disconnect(ended);
	return mTree;
}

void ScreenReader::press(const QString &role, const QString &name, int at) {
	// Drops an earlier answer for this name, which pressed() would otherwise report as the new
	// one.
	mPressed.remove(name);
	// With `at` 3 the line ends in a fourth field, "\t3"; with -1 it has three.
	const QString place = at >= 0 ? QString("\t%1").arg(at) : QString();
	mListener.write(QString("press\t%1\t%2%3\n").arg(role, name, place).toUtf8());
}
