#pragma once

#include "core/video-source/VideoSourceDescriptorCore.h"

#include <QObject>
#include <QSharedPointer>

// Stand-in handle of a shared source for QML; JavaScript owns it.
class VideoSourceDescriptorGui : public QObject {
	Q_OBJECT
public:
	explicit VideoSourceDescriptorGui(QSharedPointer<VideoSourceDescriptorCore> core);
	VideoSourceDescriptorCore *getCore() const { return mCore.get(); }

private:
	QSharedPointer<VideoSourceDescriptorCore> mCore;
};
