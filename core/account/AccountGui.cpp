#include "core/account/AccountGui.h"

#include <QQmlEngine>

AccountGui::AccountGui(QSharedPointer<AccountCore> core) : mCore(core) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
}
