/*
 * Passes the user's choice to the model, and passes the model's values back to the core as copies
 * when they change.
 */
#include "core/video-source/VideoSourceDescriptorCoreBridge.h"

#include "core/video-source/VideoSourceDescriptorCore.h"
#include "model/video-source/VideoSourceDescriptorModel.h"

// Its lines are the source's: they keep the core's name.
QString VideoSourceDescriptorCoreBridge::getClassName() const {
	return QStringLiteral("VideoSourceDescriptorCore");
}

VideoSourceDescriptorCoreBridge::VideoSourceDescriptorCoreBridge(Road road,
                                                                 std::shared_ptr<VideoSourceDescriptorModel> model) :
    Bridge(std::move(road)),
    mModel(std::move(model)) {}

VideoSourceDescriptorCoreBridge::~VideoSourceDescriptorCoreBridge() = default;

void VideoSourceDescriptorCoreBridge::setWindowId(quint64 windowId) {
	mModel->setWindowId(windowId);
}

void VideoSourceDescriptorCoreBridge::setScreenSharingDisplay(int index) {
	mModel->setScreenSharingDisplay(index);
}

void VideoSourceDescriptorCoreBridge::onDescriptorChanged() {
	// Read now: the model may change again before the job runs.
	const quint64 windowId = mModel->getWindowId();
	const int index = mModel->getScreenIndex();
	toCore([windowId, index](VideoSourceDescriptorCore &core) {
		// A window id counts only when the index is -1. Going from display 1 to window 42, this
		// call already resets the core's index to -1 and the next one returns early; going the
		// other way, it clears the window before the display is set.
		core.setWindowId(index == -1 ? windowId : 0);
		core.setScreenSharingDisplay(index);
	});
}
