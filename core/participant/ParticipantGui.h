#pragma once

#include "core/participant/ParticipantCore.h"

#include <QObject>
#include <QSharedPointer>

// Handle of a participant for QML; JavaScript owns it. Its core may be null.
class ParticipantGui : public QObject {
	Q_OBJECT
	Q_PROPERTY(ParticipantCore *core READ getCore CONSTANT)
public:
	explicit ParticipantGui(QSharedPointer<ParticipantCore> core);
	ParticipantCore *getCore() const { return mCore.get(); }

private:
	QSharedPointer<ParticipantCore> mCore;
};
