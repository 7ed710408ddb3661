#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/video-source/VideoSourceDescriptorCore.h"

#include <QObject>
#include <QSharedPointer>

// The QML handle of a shared source; JavaScript owns it, it keeps its core alive.
class VideoSourceDescriptorGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(VideoSourceDescriptorCore *core READ getCore CONSTANT)
public:
	explicit VideoSourceDescriptorGui(QSharedPointer<VideoSourceDescriptorCore> core);
	~VideoSourceDescriptorGui() override;
	VideoSourceDescriptorCore *getCore() const { return mCore.get(); }

private:
	QSharedPointer<VideoSourceDescriptorCore> mCore;

	DECLARE_ABSTRACT_OBJECT
};
