/*
 * Records voice messages through a library recorder and reports the outcome by signals. start()
 * chooses a new file name, opens the file and begins to record; pause() and stop() pass the
 * request on and announce the state. A failure in start() leaves through fail(), as a log line and
 * a signal with the file's name.
 */
#include "model/recorder/RecorderModel.h"

#include "base/LogCategories.h"
#include "base/paths/FileNames.h"
#include "base/thread/Thread.h"
#include "model/setting/SettingsModel.h"

#include <QDateTime>
#include <QFile>

DEFINE_ABSTRACT_OBJECT(RecorderModel)

RecorderModel::RecorderModel(std::shared_ptr<vantrope::Recorder> recorder, QObject *parent) :
    QObject(parent), mRecorder(std::move(recorder)) {
	Thread::checkSipThread(getClassName());
}

// A recording still open here was never finished, so no message is made of it: the
// microphone is let go and the half-written file goes.
RecorderModel::~RecorderModel() {
	if (!mRecorder || mRecorder->getState() == vantrope::Recorder::State::Closed) return;
	const QString file = QString::fromStdString(mRecorder->getFile());
	mRecorder->close();
	if (!file.isEmpty()) QFile::remove(file);
}

void RecorderModel::start() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	// Milliseconds end the name, so two recordings begun within one second still get different
	// names.
	const QString fileName =
	    QStringLiteral("vocal_%1.mka").arg(QDateTime::currentDateTime().toString("yyyy-MM-dd_hh-mm-ss-zzz"));
	auto settings = SettingsModel::getInstance();
	const QString folder = settings ? settings->getSavedCallsFolder() : QString();
	bool free = false;
	// Folder and name are joined without a separator, so the folder has to end with its own. With
	// no settings model it is empty and the bare name goes in.
	const QString path = FileNames::getSafeFilePath(folder + fileName, &free);
	// Each step runs only if the one before it succeeded, so at most one error is sent.
	if (!free) {
		fail(QStringLiteral("Unable to create safe file path for: %1."),
		     QStringLiteral("Unable to create safe file path for : %1."), fileName);
	} else if (mRecorder->open(path.toStdString()) < 0) {
		fail(QStringLiteral("Unable to open safe file path for: %1."),
		     QStringLiteral("Unable to open safe file path for : %1."), fileName);
	} else if (mRecorder->start() < 0) {
		const QString text = QStringLiteral("Unable to start recording to : %1.");
		fail(text, text, fileName);
	}
	// Sent after a failure too, so that listeners read the recorder's state again.
	emit stateChanged();
	emit fileChanged();
}

void RecorderModel::pause() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	mRecorder->pause();
	emit stateChanged();
}

void RecorderModel::stop() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	// Closing also keeps the file: the destructor removes it while the recorder is in another
	// state.
	mRecorder->close();
	emit stateChanged();
}

vantrope::Recorder::State RecorderModel::getState() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return mRecorder->getState();
}

QString RecorderModel::getFile() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return QString::fromStdString(mRecorder->getFile());
}

int RecorderModel::getDuration() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return mRecorder->getDuration();
}

float RecorderModel::getCaptureVolume() const {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	return mRecorder->getCaptureVolume();
}

void RecorderModel::fail(const QString &warning, const QString &error, const QString &fileName) {
	qCWarning(lcMedia).noquote() << log(warning.arg(fileName));
	emit errorChanged(error.arg(fileName));
}
