#pragma once

#include <QObject>
#include <QSharedPointer>
#include <memory>

namespace vantrope {
class VideoSourceDescriptor;
}
class VideoSourceDescriptorModel;

// Stand-in until screen sharing lands: the GUI-thread side of a call's shared
// source, carrying only its model to the call's requests.
class VideoSourceDescriptorCore : public QObject {
	Q_OBJECT
public:
	// SIP thread; moved to the GUI thread.
	static QSharedPointer<VideoSourceDescriptorCore>
	create(std::shared_ptr<vantrope::VideoSourceDescriptor> descriptor);
	std::shared_ptr<VideoSourceDescriptorModel> getModel() const { return mModel; }

private:
	explicit VideoSourceDescriptorCore(std::shared_ptr<VideoSourceDescriptorModel> model) : mModel(std::move(model)) {}
	std::shared_ptr<VideoSourceDescriptorModel> mModel;
};
