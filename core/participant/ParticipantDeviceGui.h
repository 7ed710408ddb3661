#pragma once

#include "core/participant/ParticipantDeviceCore.h"

#include <QObject>
#include <QSharedPointer>

// Handle of a participant device for QML; JavaScript owns it.
class ParticipantDeviceGui : public QObject {
	Q_OBJECT
	Q_PROPERTY(ParticipantDeviceCore *core READ getCore CONSTANT)
public:
	explicit ParticipantDeviceGui(QSharedPointer<ParticipantDeviceCore> core);
	ParticipantDeviceCore *getCore() const { return mCore.get(); }

private:
	QSharedPointer<ParticipantDeviceCore> mCore;
};
