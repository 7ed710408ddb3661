#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/conference/ConferenceCore.h"

#include <QObject>
#include <QSharedPointer>

// Handle of a call's conference for QML; JavaScript owns it, and it holds a share
// of its core. Built by QML itself it holds no core: every conference comes from a call.
class ConferenceGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(ConferenceCore *core READ getCore CONSTANT)
public:
	ConferenceGui();
	explicit ConferenceGui(QSharedPointer<ConferenceCore> core);
	~ConferenceGui() override;
	ConferenceCore *getCore() const { return mCore.get(); }

private:
	QSharedPointer<ConferenceCore> mCore;

	DECLARE_ABSTRACT_OBJECT
};
