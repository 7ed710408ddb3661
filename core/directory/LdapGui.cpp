#include "core/directory/LdapGui.h"

#include "base/thread/RunInSipThreadAndWait.h"
#include "base/thread/Thread.h"
#include "core/GuiThread.h"

#include <QQmlEngine>
#include <memory>

DEFINE_ABSTRACT_OBJECT(LdapGui)

LdapGui::LdapGui(QObject *parent) : QObject(parent) {
	Thread::checkMainThread(getClassName());
	// The record travels on the heap: this thread's stack is no place for the SIP thread to write.
	auto core = std::make_shared<QSharedPointer<LdapCore>>();
	runInSipThreadAndWait([core, this]() {
		Thread::checkSipThread(log(Q_FUNC_INFO));
		*core = LdapCore::create(nullptr);
	});
	mCore = *core;
}

LdapGui::LdapGui(QSharedPointer<LdapCore> core) : mCore(core) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	if (Thread::isInSipThread())
		GuiThread::moveToGuiThread(this);
}

LdapGui::~LdapGui() {
	Thread::checkMainThread("~" + getClassName());
}
