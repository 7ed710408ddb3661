#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/account/AccountDeviceCore.h"

#include <QObject>
#include <QSharedPointer>

// The handle QML keeps for one device; the JavaScript engine owns it.
class AccountDeviceGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(AccountDeviceCore *core READ getCore CONSTANT)
public:
	explicit AccountDeviceGui(QSharedPointer<AccountDeviceCore> core);
	~AccountDeviceGui() override;
	AccountDeviceCore *getCore() const { return mCore.get(); }

private:
	QSharedPointer<AccountDeviceCore> mCore;

	DECLARE_ABSTRACT_OBJECT
};
