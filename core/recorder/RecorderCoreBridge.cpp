#include "core/recorder/RecorderCoreBridge.h"

#include "base/enums/VantropeEnums.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/recorder/RecorderCore.h"
#include "model/core/CoreModel.h"
#include "model/recorder/RecorderModel.h"
#include "vantrope/Core.h"

// Its lines are the recorder's: they keep its name.
QString RecorderCoreBridge::getClassName() const {
	return QStringLiteral("RecorderCore");
}

RecorderCoreBridge::RecorderCoreBridge(Road road) : Bridge(std::move(road)) {}

RecorderCoreBridge::~RecorderCoreBridge() = default;

void RecorderCoreBridge::buildRecorder() {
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
	mRecorderModel = model;
	// The handlers run here, where the model emits, while this bridge lives; the links go with the model.
	const auto self = shared_from_this();
	const auto on = [&](auto signal, auto handler) {
		QObject::connect(model.get(), signal, model.get(), ThreadSanitizer::handOver(onBridge(self, handler)),
		                 Qt::DirectConnection);
	};
	on(&RecorderModel::stateChanged, &RecorderCoreBridge::onStateChanged);
	on(&RecorderModel::fileChanged, &RecorderCoreBridge::onFileChanged);
	on(&RecorderModel::errorChanged, &RecorderCoreBridge::onErrorChanged);
	// The recorder object's fields are the GUI thread's alone: it takes the model there, and only then
	// are the requests connected and `ready` told, so nothing reaches a model half set up.
	toCore([model, duration, volume](RecorderCore &recorder) { recorder.adoptModel(model, duration, volume); });
}

//--------------------------------------------------------------------------------------------------
// Requests

void RecorderCoreBridge::start() {
	if (mRecorderModel) mRecorderModel->start();
}

void RecorderCoreBridge::pause() {
	if (mRecorderModel) mRecorderModel->pause();
}

void RecorderCoreBridge::stop() {
	if (mRecorderModel) mRecorderModel->stop();
}

void RecorderCoreBridge::refresh() {
	if (!mRecorderModel) return;
	const int duration = mRecorderModel->getDuration();
	const float volume = mRecorderModel->getCaptureVolume();
	toCore([duration, volume](RecorderCore &recorder) {
		recorder.setDuration(duration);
		recorder.setCaptureVolume(volume);
	});
}

//--------------------------------------------------------------------------------------------------
// What the model says

void RecorderCoreBridge::onStateChanged() {
	const auto state = VantropeEnums::recorderStateFromSip(mRecorderModel->getState());
	toCore([state](RecorderCore &recorder) { recorder.setState(state); });
}

void RecorderCoreBridge::onFileChanged() {
	const QString file = mRecorderModel->getFile();
	toCore([file](RecorderCore &recorder) { recorder.setFile(file); });
}

void RecorderCoreBridge::onErrorChanged(const QString &error) {
	toCore([error](RecorderCore &recorder) { emit recorder.errorChanged(error); });
}
