#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/participant/ParticipantDeviceCore.h"

#include <QObject>
#include <QSharedPointer>

// Handle of a participant device for QML; JavaScript owns it and it keeps its core alive.
class ParticipantDeviceGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(ParticipantDeviceCore *core READ getCore CONSTANT)
public:
	explicit ParticipantDeviceGui(QSharedPointer<ParticipantDeviceCore> core);
	~ParticipantDeviceGui() override;
	ParticipantDeviceCore *getCore() const { return mCore.get(); }

private:
	QSharedPointer<ParticipantDeviceCore> mCore;

	DECLARE_ABSTRACT_OBJECT
};
