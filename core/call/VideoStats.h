#pragma once

#include <QMetaType>
#include <QString>

// The video figures of a call as the statistics panel shows them.
struct VideoStats {
	Q_GADGET
	Q_PROPERTY(QString codec MEMBER codec)
	Q_PROPERTY(QString bandwidth MEMBER bandwidth)
	Q_PROPERTY(QString resolution MEMBER resolution)
	Q_PROPERTY(QString fps MEMBER fps)
	Q_PROPERTY(QString lossRate MEMBER lossRate)
public:
	QString codec;
	QString bandwidth;
	QString resolution;
	QString fps;
	QString lossRate;
	bool operator==(const VideoStats &) const = default;
};
Q_DECLARE_METATYPE(VideoStats)
