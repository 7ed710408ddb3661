#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>
#include <QSharedPointer>
#include <memory>

namespace vantrope {
class VideoSourceDescriptor;
}
class VideoSourceDescriptorCoreBridge;
class VideoSourceDescriptorModel;
template <class A, class B> class SafeConnection;

// The GUI-thread side of the screen or window a call shares. A written property
// goes to the SIP thread first (VideoSourceDescriptorCoreBridge); the values change
// only when the model's change comes back.
class VideoSourceDescriptorCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(int screenSharingIndex READ getScreenIndex WRITE lSetScreenIndex NOTIFY screenIndexChanged)
	Q_PROPERTY(qulonglong windowId READ getWindowId WRITE lSetWindowId NOTIFY windowIdChanged)
public:
	// SIP thread; moved to the GUI thread.
	static QSharedPointer<VideoSourceDescriptorCore>
	create(std::shared_ptr<vantrope::VideoSourceDescriptor> descriptor);
	~VideoSourceDescriptorCore() override;

	// Never changes after construction: any thread.
	std::shared_ptr<VideoSourceDescriptorModel> getModel() const { return mModel; }

	int getScreenIndex() const { return mScreenIndex; }
	quint64 getWindowId() const { return mWindowId; }
	// A display clears the window and a window the display: never both.
	void setScreenSharingDisplay(int index);
	void setWindowId(quint64 windowId);

signals:
	void windowIdChanged();
	void screenIndexChanged();
	void lSetWindowId(qulonglong windowId);
	void lSetScreenIndex(int index);

private:
	explicit VideoSourceDescriptorCore(std::shared_ptr<vantrope::VideoSourceDescriptor> descriptor);
	void setSelf(const QSharedPointer<VideoSourceDescriptorCore> &me);

	using ModelConnection = SafeConnection<VideoSourceDescriptorCore, VideoSourceDescriptorModel>;
	std::shared_ptr<VideoSourceDescriptorModel> mModel;
	QSharedPointer<ModelConnection> mModelConnection;
	std::shared_ptr<VideoSourceDescriptorCoreBridge> mBridge;
	int mScreenIndex = -1;
	quint64 mWindowId = 0;

	DECLARE_ABSTRACT_OBJECT
};
