#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/enums/VantropeEnums.h"

#include <QObject>
#include <memory>

namespace vantrope {
class VideoSourceDescriptor;
}

// The screen or window a call shares, in the SIP thread. The library's descriptor
// is made by the first choice and kept from then on.
class VideoSourceDescriptorModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit VideoSourceDescriptorModel(std::shared_ptr<vantrope::VideoSourceDescriptor> descriptor = nullptr);

	// What the call is handed; empty until a choice was made or given.
	std::shared_ptr<vantrope::VideoSourceDescriptor> getDescriptor() const { return mDescriptor; }

	// -1 unless the descriptor is a display.
	int getScreenIndex() const;
	// The descriptor's payload whatever its type: for a display, its index.
	quint64 getWindowId() const;
	VantropeEnums::VideoSourceScreenSharingType getVideoSourceType() const;

	// Emits also when the same display was chosen before.
	void setScreenSharingDisplay(int index);
	// Emits nothing when that window is already the source.
	void setWindowId(quint64 windowId);

signals:
	void videoDescriptorChanged();

private:
	void createDescriptor();

	std::shared_ptr<vantrope::VideoSourceDescriptor> mDescriptor;
	int mScreenIndex = -1;

	DECLARE_ABSTRACT_OBJECT
};
