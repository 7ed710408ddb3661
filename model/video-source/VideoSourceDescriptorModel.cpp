#include "model/video-source/VideoSourceDescriptorModel.h"

#include "vantrope/Factory.h"
#include "vantrope/VideoSourceDescriptor.h"

DEFINE_ABSTRACT_OBJECT(VideoSourceDescriptorModel)

using vantrope::VideoSourceDescriptor;
using vantrope::VideoSourceScreenSharingType;

VideoSourceDescriptorModel::VideoSourceDescriptorModel(std::shared_ptr<VideoSourceDescriptor> descriptor) :
    mDescriptor(std::move(descriptor)) {
	if (mDescriptor && mDescriptor->getScreenSharingType() == VideoSourceScreenSharingType::Display)
		mScreenIndex = VideoSourceDescriptor::displayIndex(mDescriptor->getScreenSharing());
}

int VideoSourceDescriptorModel::getScreenIndex() const {
	if (!mDescriptor || mDescriptor->getScreenSharingType() != VideoSourceScreenSharingType::Display) return -1;
	return mScreenIndex;
}

quint64 VideoSourceDescriptorModel::getWindowId() const {
	return mDescriptor ? quint64(reinterpret_cast<quintptr>(mDescriptor->getScreenSharing())) : 0;
}

VantropeEnums::VideoSourceScreenSharingType VideoSourceDescriptorModel::getVideoSourceType() const {
	return VantropeEnums::videoSourceScreenSharingTypeFromSip(mDescriptor ? mDescriptor->getScreenSharingType()
	                                                                      : VideoSourceScreenSharingType::Display);
}

void VideoSourceDescriptorModel::setScreenSharingDisplay(int index) {
	if (!mDescriptor) createDescriptor();
	mScreenIndex = index;
	mDescriptor->setScreenSharing(VideoSourceScreenSharingType::Display, VideoSourceDescriptor::displayPayload(index));
	emit videoDescriptorChanged();
}

void VideoSourceDescriptorModel::setWindowId(quint64 windowId) {
	if (!mDescriptor)
		createDescriptor();
	else if (getVideoSourceType() == VantropeEnums::VideoSourceScreenSharingType::VideoSourceScreenSharingTypeWindow &&
	         getWindowId() == windowId)
		return;
	mDescriptor->setScreenSharing(VideoSourceScreenSharingType::Window,
	                              reinterpret_cast<void *>(static_cast<quintptr>(windowId)));
	emit videoDescriptorChanged();
}

void VideoSourceDescriptorModel::createDescriptor() {
	mDescriptor = vantrope::Factory::get()->createVideoSourceDescriptor();
}
