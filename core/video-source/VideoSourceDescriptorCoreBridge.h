#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"

#include <QtGlobal>
#include <memory>

class VideoSourceDescriptorCore;
class VideoSourceDescriptorModel;

// The shared source's SIP-thread half: it writes the choices of the user into the model and
// hands the core the model's values when they change.
class VideoSourceDescriptorCoreBridge : public Bridge<VideoSourceDescriptorCore, VideoSourceDescriptorModel>,
                                        public AbstractObject {
public:
	VideoSourceDescriptorCoreBridge(Road road, std::shared_ptr<VideoSourceDescriptorModel> model);
	~VideoSourceDescriptorCoreBridge() override;

	void setWindowId(quint64 windowId);
	void setScreenSharingDisplay(int index);
	void onDescriptorChanged();

private:
	std::shared_ptr<VideoSourceDescriptorModel> mModel;

	DECLARE_ABSTRACT_OBJECT
};
