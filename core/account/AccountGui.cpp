#include "core/account/AccountGui.h"

#include "base/thread/Thread.h"
#include "core/GuiThread.h"

#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(AccountGui)

AccountGui::AccountGui(QSharedPointer<AccountCore> core) : mCore(core) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(this);
}

AccountGui::~AccountGui() {
	Thread::checkMainThread("~" + getClassName());
}
