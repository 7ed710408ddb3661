#pragma once

#include <QObject>
#include <memory>

namespace vantrope {
class VideoSourceDescriptor;
}

// Stand-in until screen sharing lands: holds the source a call is asked to share
// (empty when none is chosen), in the SIP thread.
class VideoSourceDescriptorModel : public QObject {
	Q_OBJECT
public:
	explicit VideoSourceDescriptorModel(std::shared_ptr<vantrope::VideoSourceDescriptor> descriptor = nullptr) :
	    mDescriptor(std::move(descriptor)) {}
	std::shared_ptr<vantrope::VideoSourceDescriptor> getDescriptor() const { return mDescriptor; }

private:
	std::shared_ptr<vantrope::VideoSourceDescriptor> mDescriptor;
};
