#pragma once

#include "core/account/AccountCore.h"

#include <QObject>
#include <QSharedPointer>

// The handle QML keeps for an account; the JavaScript engine owns it.
class AccountGui : public QObject {
	Q_OBJECT
	Q_PROPERTY(AccountCore *core READ getCore CONSTANT)
public:
	explicit AccountGui(QSharedPointer<AccountCore> core);
	AccountCore *getCore() const { return mCore.get(); }

private:
	QSharedPointer<AccountCore> mCore;
};
