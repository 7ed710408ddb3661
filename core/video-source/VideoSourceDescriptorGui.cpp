/*
 * Wraps an existing core in a handle that the JavaScript engine may collect; it may be made on the
 * SIP thread but must die on the main thread.
 */
#include "core/video-source/VideoSourceDescriptorGui.h"

#include "base/thread/Thread.h"
#include "core/GuiThread.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(VideoSourceDescriptorGui)

VideoSourceDescriptorGui::VideoSourceDescriptorGui(QSharedPointer<VideoSourceDescriptorCore> core) :
    mCore(std::move(core)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(this);
}

VideoSourceDescriptorGui::~VideoSourceDescriptorGui() {
	Thread::checkMainThread("~" + getClassName());
}
