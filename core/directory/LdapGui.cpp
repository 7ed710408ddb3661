/*
 * Gives QML a handle on a configuration, either one passed in or a new one requested from the SIP
 * thread and announced by coreChanged.
 */
#include "core/directory/LdapGui.h"

#include "base/thread/RequestInThread.h"
#include "base/thread/Thread.h"
#include "core/GuiThread.h"
#include "model/core/CoreModel.h"

#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(LdapGui)

LdapGui::LdapGui(QObject *parent) : QObject(parent) {
	Thread::checkMainThread(getClassName());
	// The configuration is made in the SIP thread; this thread goes on meanwhile.
	requestInThread(
	    CoreModel::getInstance().get(), this,
	    []() {
		    Thread::checkSipThread(QStringLiteral("[LdapGui]: ") + Q_FUNC_INFO);
		    return LdapCore::create(nullptr);
	    },
	    [](auto *gui, QSharedPointer<LdapCore> core) {
		    // Without a SIP core the handle stays empty and no signal is sent.
		    if (!core) return;
		    gui->mCore = std::move(core);
		    emit gui->coreChanged();
	    });
}

LdapGui::LdapGui(QSharedPointer<LdapCore> core) : mCore(core) {
	// The QML engine may collect the handle; the configuration lives on while others share it.
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(this);
}

LdapGui::~LdapGui() {
	Thread::checkMainThread("~" + getClassName());
}
