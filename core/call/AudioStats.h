#pragma once

#include <QMetaType>
#include <QString>

// The audio figures of a call as the statistics panel shows them.
struct AudioStats {
	Q_GADGET
	Q_PROPERTY(QString codec MEMBER codec)
	Q_PROPERTY(QString bandwidth MEMBER bandwidth)
	Q_PROPERTY(QString lossRate MEMBER lossRate)
	Q_PROPERTY(QString jitterBufferSize MEMBER jitterBufferSize)
public:
	QString codec;
	QString bandwidth;
	QString lossRate;
	QString jitterBufferSize;
	bool operator==(const AudioStats &) const = default;
};
Q_DECLARE_METATYPE(AudioStats)
