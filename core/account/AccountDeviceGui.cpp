#include "core/account/AccountDeviceGui.h"

#include "base/thread/Thread.h"
#include "core/GuiThread.h"

#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(AccountDeviceGui)

AccountDeviceGui::AccountDeviceGui(QSharedPointer<AccountDeviceCore> core) : mCore(core) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(this);
}

AccountDeviceGui::~AccountDeviceGui() {
	Thread::checkMainThread("~" + getClassName());
}
