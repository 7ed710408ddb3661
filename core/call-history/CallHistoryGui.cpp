#include "core/call-history/CallHistoryGui.h"

#include "base/thread/Thread.h"
#include "core/GuiThread.h"

#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(CallHistoryGui)

CallHistoryGui::CallHistoryGui(QSharedPointer<CallHistoryCore> core) : mCore(std::move(core)) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	// The entry reaches QML only through a handle: marked here, for the rows a view shows.
	if (mCore) QQmlEngine::setObjectOwnership(mCore.get(), QQmlEngine::CppOwnership);
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(this);
}

CallHistoryGui::~CallHistoryGui() {
	Thread::checkMainThread("~" + getClassName());
}
