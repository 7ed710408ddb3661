#pragma once

#include "core/conference/ConferenceCore.h"

#include <QObject>
#include <QSharedPointer>

// Stand-in handle of a call's conference for QML; JavaScript owns it.
class ConferenceGui : public QObject {
	Q_OBJECT
	Q_PROPERTY(ConferenceCore *core READ getCore CONSTANT)
public:
	explicit ConferenceGui(QSharedPointer<ConferenceCore> core);
	ConferenceCore *getCore() const { return mCore.get(); }

private:
	QSharedPointer<ConferenceCore> mCore;
};
