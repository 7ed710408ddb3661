#include "core/account/AccountGui.h"

#include "app/App.h"
#include "base/thread/Thread.h"

#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(AccountGui)

AccountGui::AccountGui(QSharedPointer<AccountCore> core) : mCore(core) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	if (Thread::isInSipThread())
		if (auto app = App::getInstance()) moveToThread(app->thread());
}

AccountGui::~AccountGui() {
	Thread::checkMainThread("~" + getClassName());
}
