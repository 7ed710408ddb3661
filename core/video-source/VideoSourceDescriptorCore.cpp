/*
 * Mirrors a shared screen or window for the GUI and carries changes both ways. The core is built
 * and wired on the SIP thread, then moved to the GUI thread. The user's requests leave as lSet
 * signals and run on the bridge; the model's change signal returns through the bridge to the two
 * setters, which emit only for a new value.
 */
#include "core/video-source/VideoSourceDescriptorCore.h"

#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/video-source/VideoSourceDescriptorCoreBridge.h"
#include "model/video-source/VideoSourceDescriptorModel.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(VideoSourceDescriptorCore)

QSharedPointer<VideoSourceDescriptorCore>
VideoSourceDescriptorCore::create(std::shared_ptr<vantrope::VideoSourceDescriptor> descriptor) {
	QSharedPointer<VideoSourceDescriptorCore> core(new VideoSourceDescriptorCore(std::move(descriptor)),
	                                               &ThreadSanitizer::deleteLater);
	// Needs the finished shared pointer, so it can't be done in the constructor; the move to the
	// GUI thread waits until the wiring is done.
	core->setSelf(core);
	GuiThread::moveToGuiThread(core.get());
	return core;
}

VideoSourceDescriptorCore::VideoSourceDescriptorCore(std::shared_ptr<vantrope::VideoSourceDescriptor> descriptor) {
	Thread::checkSipThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	mModel = makeQObject_ptr<VideoSourceDescriptorModel>(std::move(descriptor));
	mScreenIndex = mModel->getScreenIndex();
	// The window is read only when no display is chosen, so the pair starts out exclusive.
	mWindowId = mScreenIndex == -1 ? mModel->getWindowId() : 0;
}

// The connection goes before the model it refers to.
VideoSourceDescriptorCore::~VideoSourceDescriptorCore() {
	if (mModelConnection) mModelConnection->invalidate();
	mModelConnection.reset();
}

void VideoSourceDescriptorCore::setSelf(const QSharedPointer<VideoSourceDescriptorCore> &me) {
	// Made first: the bridge is built on a weak reference to it, and the signals below are bound
	// through it.
	mModelConnection = ModelConnection::create(me, mModel);
	auto bridge = makeBridge<VideoSourceDescriptorCoreBridge>(mModelConnection.toWeakRef(), mModel);
	mBridge = bridge;
	mModelConnection->connectCoreSignal(&VideoSourceDescriptorCore::lSetWindowId, [this](qulonglong windowId) {
		toBridge(mModelConnection, mBridge,
		         [windowId](VideoSourceDescriptorCoreBridge &bridge) { bridge.setWindowId(windowId); });
	});
	mModelConnection->connectCoreSignal(&VideoSourceDescriptorCore::lSetScreenIndex, [this](int index) {
		toBridge(mModelConnection, mBridge,
		         [index](VideoSourceDescriptorCoreBridge &bridge) { bridge.setScreenSharingDisplay(index); });
	});
	mModelConnection->connectModelSignal(&VideoSourceDescriptorModel::videoDescriptorChanged,
	                                     onBridge(bridge, &VideoSourceDescriptorCoreBridge::onDescriptorChanged));
}

void VideoSourceDescriptorCore::setScreenSharingDisplay(int index) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	if (index == mScreenIndex) return;
	mScreenIndex = index;
	// The new index is stored before this call, and a window of 0 never calls back, so the
	// recursion ends. With window 42 shared, choosing display 1 gives index 1 and window 0, and
	// windowIdChanged is emitted before screenIndexChanged.
	if (index >= 0 && mWindowId != 0) setWindowId(0);
	emit screenIndexChanged();
}

void VideoSourceDescriptorCore::setWindowId(quint64 windowId) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	if (windowId == mWindowId) return;
	mWindowId = windowId;
	// The mirror case: with display 1 shared, window 42 is stored first, then the index becomes
	// -1, which leaves the new window alone.
	if (windowId != 0 && mScreenIndex >= 0) setScreenSharingDisplay(-1);
	emit windowIdChanged();
}
