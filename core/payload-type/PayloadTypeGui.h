/*
 * Gives QML a codec through a handle that holds a share of it, so the codec lives at least as long
 * as the handle.
 */
#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/payload-type/PayloadTypeCore.h"

#include <QObject>
#include <QSharedPointer>

// The handle QML keeps for a codec.
class PayloadTypeGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(PayloadTypeCore *core READ getCore CONSTANT)
public:
	explicit PayloadTypeGui(QSharedPointer<PayloadTypeCore> core);
	~PayloadTypeGui() override;
	// Lends the pointer without passing on a share.
	PayloadTypeCore *getCore() const { return mCore.get(); }

private:
	QSharedPointer<PayloadTypeCore> mCore;

	DECLARE_ABSTRACT_OBJECT
};
