#include "core/account/AccountDeviceGui.h"

#include "app/App.h"
#include "base/thread/Thread.h"

#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(AccountDeviceGui)

AccountDeviceGui::AccountDeviceGui(QSharedPointer<AccountDeviceCore> core) : mCore(core) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	if (Thread::isInSipThread())
		if (auto app = App::getInstance()) moveToThread(app->thread());
}

AccountDeviceGui::~AccountDeviceGui() {
	Thread::checkMainThread("~" + getClassName());
}
