#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/call/CallCore.h"

#include <QObject>
#include <QSharedPointer>

// The handle QML keeps for a call; the JavaScript engine owns it, the call
// object lives as long as some handle or the call list holds it.
class CallGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(CallCore *core READ getCore CONSTANT)
public:
	explicit CallGui(QSharedPointer<CallCore> core);
	~CallGui() override;
	CallCore *getCore() const { return mCore.get(); }
	const QSharedPointer<CallCore> &getSharedCore() const { return mCore; }

private:
	QSharedPointer<CallCore> mCore;

	DECLARE_ABSTRACT_OBJECT
};
