#include "core/video-source/VideoSourceDescriptorCore.h"

#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "model/video-source/VideoSourceDescriptorModel.h"

#include <QJSEngine>

QSharedPointer<VideoSourceDescriptorCore>
VideoSourceDescriptorCore::create(std::shared_ptr<vantrope::VideoSourceDescriptor> descriptor) {
	QSharedPointer<VideoSourceDescriptorCore> core(
	    new VideoSourceDescriptorCore(makeQObject_ptr<VideoSourceDescriptorModel>(std::move(descriptor))),
	    &ThreadSanitizer::deleteLater);
	QJSEngine::setObjectOwnership(core.get(), QJSEngine::CppOwnership);
	GuiThread::moveToGuiThread(core.get());
	return core;
}
