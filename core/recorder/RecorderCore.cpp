/*
 * Lets QML drive a recorder that works in the SIP thread. setSelf links the request signals to the
 * bridge and posts the building of the recorder; adoptModel later stores the model and emits
 * ready. Until then requests are dropped. The setters keep this object's copies of state, file,
 * duration and volume, and signal only a difference.
 */
#include "core/recorder/RecorderCore.h"

#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/recorder/RecorderCoreBridge.h"
#include "model/core/CoreModel.h"
#include "model/recorder/RecorderModel.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(RecorderCore)

using RecorderState = VantropeEnums::RecorderState;

QSharedPointer<RecorderCore> RecorderCore::create() {
	QSharedPointer<RecorderCore> core(new RecorderCore(), &ThreadSanitizer::deleteLater);
	// The connection needs the owning shared pointer, which does not exist yet inside the
	// constructor.
	core->setSelf(core);
	GuiThread::moveToGuiThread(core.get());
	return core;
}

RecorderCore::RecorderCore() {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

// Stores the model but links nothing: the request signals work only after setSelf.
RecorderCore::RecorderCore(std::shared_ptr<RecorderModel> model) : RecorderCore() {
	mRecorderModel = std::move(model);
}

// The bridge and the connection go before the model they refer to.
RecorderCore::~RecorderCore() {
	mBridge.reset();
	mCoreModelConnection.reset();
}

void RecorderCore::setSelf(const QSharedPointer<RecorderCore> &me) {
	mCoreModelConnection = SafeConnection<RecorderCore, CoreModel>::create(me, CoreModel::getInstance());
	mBridge = makeBridge<RecorderCoreBridge>(mCoreModelConnection.toWeakRef());
	// Each runs here, where QML emitted, and only posts; before the model is in, nothing.
	auto *connection = mCoreModelConnection.get();
	// Wraps a piece of work in a slot that tests for the model each time the signal is emitted,
	// not when the link is made. An lStart emitted before adoptModel is not queued, so it has to
	// be emitted again after ready. The work is captured by value because the slot outlives this
	// call.
	const auto request = [this](auto work) {
		return [this, work]() {
			if (mRecorderModel) toBridge(mCoreModelConnection, mBridge, work);
		};
	};
	connection->connectCoreSignal(&RecorderCore::lStart, request([](RecorderCoreBridge &bridge) { bridge.start(); }));
	connection->connectCoreSignal(&RecorderCore::lPause, request([](RecorderCoreBridge &bridge) { bridge.pause(); }));
	connection->connectCoreSignal(&RecorderCore::lStop, request([](RecorderCoreBridge &bridge) { bridge.stop(); }));
	connection->connectCoreSignal(&RecorderCore::lRefresh,
	                              request([](RecorderCoreBridge &bridge) { bridge.refresh(); }));
	// The posted build holds this object until it has run.
	toBridge(mCoreModelConnection, mBridge, [](RecorderCoreBridge &bridge) { bridge.buildRecorder(); });
}

// Duration and volume are written directly, without their change signals; ready is what announces
// them. It is emitted last, so a handler that answers it with lStart finds the model in place and
// the values set.
void RecorderCore::adoptModel(const std::shared_ptr<RecorderModel> &model, int duration, int captureVolume) {
	mDuration = duration;
	mCaptureVolume = captureVolume;
	mRecorderModel = model;
	emit ready();
}

// A repeated state ends here, so stateChanged marks real transitions and carries the new state.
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
	// With 2.5 the stored value becomes 2, and the next 2.5 differs from 2.0 and signals again. A
	// level of exactly 2 then returns here.
	if (static_cast<float>(mCaptureVolume) == volume) return;
	// The cast drops the fraction towards zero: 2.9 is kept as 2.
	mCaptureVolume = static_cast<int>(volume);
	emit captureVolumeChanged();
}
