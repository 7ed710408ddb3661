#include "core/call-history/CallHistoryGui.h"

#include "base/thread/Thread.h"
#include "core/GuiThread.h"

#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(CallHistoryGui)

CallHistoryGui::CallHistoryGui(QSharedPointer<CallHistoryCore> core) : mCore(std::move(core)) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(this);
}

CallHistoryGui::~CallHistoryGui() {
	Thread::checkMainThread("~" + getClassName());
}
