#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/account/AccountCore.h"

#include <QObject>
#include <QSharedPointer>

// The handle QML keeps for an account; the JavaScript engine owns it, the
// account object lives as long as some handle or list holds it.
class AccountGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(AccountCore *core READ getCore CONSTANT)
public:
	explicit AccountGui(QSharedPointer<AccountCore> core);
	~AccountGui() override;
	AccountCore *getCore() const { return mCore.get(); }
	const QSharedPointer<AccountCore> &getSharedCore() const { return mCore; }

private:
	QSharedPointer<AccountCore> mCore;

	DECLARE_ABSTRACT_OBJECT
};
