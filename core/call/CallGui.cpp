/*
 * Ties a shared call to a QObject handle that moves itself to the GUI thread when it is made in
 * the SIP thread.
 */
#include "core/call/CallGui.h"

#include "base/thread/Thread.h"
#include "core/GuiThread.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(CallGui)

CallGui::CallGui(QSharedPointer<CallCore> core) : mCore(std::move(core)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(this);
}

CallGui::~CallGui() {
	Thread::checkMainThread("~" + getClassName());
}
