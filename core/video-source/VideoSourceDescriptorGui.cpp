#include "core/video-source/VideoSourceDescriptorGui.h"

#include "app/App.h"
#include "base/thread/Thread.h"

#include <QJSEngine>

VideoSourceDescriptorGui::VideoSourceDescriptorGui(QSharedPointer<VideoSourceDescriptorCore> core) :
    mCore(std::move(core)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
	if (Thread::isInSipThread())
		if (auto app = App::getInstance()) moveToThread(app->thread());
}
