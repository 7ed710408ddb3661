#include "core/recorder/RecorderCore.h"

#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "model/core/CoreModel.h"
#include "model/recorder/RecorderModel.h"
#include "vantrope/Core.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(RecorderCore)

using RecorderState = VantropeEnums::RecorderState;

QSharedPointer<RecorderCore> RecorderCore::create() {
	QSharedPointer<RecorderCore> core(new RecorderCore(), &ThreadSanitizer::deleteLater);
	core->setSelf(core);
	GuiThread::moveToGuiThread(core.get());
	return core;
}

RecorderCore::RecorderCore() {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

RecorderCore::RecorderCore(std::shared_ptr<RecorderModel> model) : RecorderCore() {
	mRecorderModel = std::move(model);
}

// The connections go before the model they refer to.
RecorderCore::~RecorderCore() {
	mRecorderModelConnection.reset();
	mCoreModelConnection.reset();
}

void RecorderCore::setSelf(const QSharedPointer<RecorderCore> &me) {
	mCoreModelConnection = SafeConnection<RecorderCore, CoreModel>::create(me, CoreModel::getInstance());
	mCoreModelConnection->postToModel([me]() { me->buildRecorder(me); });
}

void RecorderCore::buildRecorder(const QSharedPointer<RecorderCore> &me) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto coreModel = CoreModel::getInstance();
	auto core = coreModel ? coreModel->getCore() : nullptr;
	if (!core) return;
	auto params = core->createRecorderParams();
	params->setFileFormat(vantrope::MediaFileFormat::Mkv);
	params->setVideoCodec(std::string());
	auto recorder = core->createRecorder(params);
	if (!recorder) return;
	const int duration = recorder->getDuration();
	const int volume = static_cast<int>(recorder->getCaptureVolume());
	auto model = makeQObject_ptr<RecorderModel>(recorder);
	auto connection = ModelConnection::create(me, model);
	wireModel(connection, model.get());
	// The core's fields are the GUI thread's alone: it takes the model there, and only then are
	// the requests connected and `ready` told, so nothing reaches a model half set up.
	mCoreModelConnection->postToCore([this, model, connection, duration, volume]() {
		mDuration = duration;
		mCaptureVolume = volume;
		adoptModel(model, connection);
		emit ready();
	});
}

void RecorderCore::adoptModel(const std::shared_ptr<RecorderModel> &model,
                              const QSharedPointer<ModelConnection> &connection) {
	if (mRecorderModelConnection) mRecorderModelConnection->invalidate();
	mRecorderModel = model;
	mRecorderModelConnection = connection;
	RecorderModel *target = model.get();
	auto *road = connection.get();
	// Each runs here, where QML emitted, and only posts; the connection keeps the model alive
	// while the work runs.
	road->connectCoreSignal(&RecorderCore::lStart,
	                        [road, target]() { road->postToModel([target]() { target->start(); }); });
	road->connectCoreSignal(&RecorderCore::lPause,
	                        [road, target]() { road->postToModel([target]() { target->pause(); }); });
	road->connectCoreSignal(&RecorderCore::lStop,
	                        [road, target]() { road->postToModel([target]() { target->stop(); }); });
	road->connectCoreSignal(&RecorderCore::lRefresh, [this, road, target]() {
		road->postToModel([this, road, target]() {
			const int duration = target->getDuration();
			const float volume = target->getCaptureVolume();
			road->postToCore([this, duration, volume]() {
				setDuration(duration);
				setCaptureVolume(volume);
			});
		});
	});
}

// The handlers run in the SIP thread, where the model emits; the core may be going away in
// its own thread meanwhile, so they hold the connection weakly.
void RecorderCore::wireModel(const QSharedPointer<ModelConnection> &connection, RecorderModel *model) {
	const QWeakPointer<ModelConnection> road = connection.toWeakRef();
	connection->connectModelSignal(&RecorderModel::stateChanged, [this, road, model]() {
		const RecorderState state = VantropeEnums::recorderStateFromSip(model->getState());
		ModelConnection::postToCoreIfAlive(road, [this, state]() { setState(state); });
	});
	connection->connectModelSignal(&RecorderModel::fileChanged, [this, road, model]() {
		const QString file = model->getFile();
		ModelConnection::postToCoreIfAlive(road, [this, file]() { setFile(file); });
	});
	connection->connectModelSignal(&RecorderModel::errorChanged, [this, road](const QString &error) {
		ModelConnection::postToCoreIfAlive(road, [this, error]() { emit errorChanged(error); });
	});
}

void RecorderCore::setState(RecorderState state) {
	if (mState == state) return;
	mState = state;
	emit stateChanged(state);
}

void RecorderCore::setFile(const QString &file) {
	if (mFile == file) return;
	mFile = file;
	emit fileChanged();
}

void RecorderCore::setDuration(int duration) {
	if (mDuration == duration) return;
	mDuration = duration;
	emit durationChanged();
}

// Compared as a float, kept as a whole number: a fractional level tells on every refresh.
void RecorderCore::setCaptureVolume(float volume) {
	if (static_cast<float>(mCaptureVolume) == volume) return;
	mCaptureVolume = static_cast<int>(volume);
	emit captureVolumeChanged();
}
