#include "core/directory/LdapGui.h"

#include "app/App.h"
#include "app/thread/RunInSipThreadAndWait.h"
#include "app/thread/Thread.h"

#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(LdapGui)

LdapGui::LdapGui(QObject *parent) : QObject(parent) {
	Thread::checkMainThread(getClassName());
	QSharedPointer<LdapCore> core;
	runInSipThreadAndWait([&core, this]() {
		Thread::checkSipThread(log(Q_FUNC_INFO));
		core = LdapCore::create(nullptr);
	});
	mCore = core;
}

LdapGui::LdapGui(QSharedPointer<LdapCore> core) : mCore(core) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	if (Thread::isInSipThread())
		if (auto app = App::getInstance()) moveToThread(app->thread());
}

LdapGui::~LdapGui() {
	Thread::checkMainThread("~" + getClassName());
}
