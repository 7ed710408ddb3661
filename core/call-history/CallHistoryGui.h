#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/call-history/CallHistoryCore.h"

#include <QObject>
#include <QSharedPointer>

// The handle QML keeps for a call-history entry; the JavaScript engine owns
// it, the entry lives as long as some handle or list holds it.
class CallHistoryGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(CallHistoryCore *core READ getCore CONSTANT)
public:
	explicit CallHistoryGui(QSharedPointer<CallHistoryCore> core);
	~CallHistoryGui() override;
	CallHistoryCore *getCore() const { return mCore.get(); }

private:
	QSharedPointer<CallHistoryCore> mCore;

	DECLARE_ABSTRACT_OBJECT
};
