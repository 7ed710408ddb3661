#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/participant/ParticipantCore.h"

#include <QObject>
#include <QSharedPointer>

// Handle of a participant for QML. One the back end makes belongs to the JavaScript engine;
// one QML makes holds an empty participant and belongs to its QML parent.
class ParticipantGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(ParticipantCore *core READ getCore CONSTANT)
public:
	explicit ParticipantGui(QObject *parent = nullptr);
	explicit ParticipantGui(QSharedPointer<ParticipantCore> core);
	~ParticipantGui() override;
	ParticipantCore *getCore() const { return mCore.get(); }

private:
	QSharedPointer<ParticipantCore> mCore;

	DECLARE_ABSTRACT_OBJECT
};
