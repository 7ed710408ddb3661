/*
 * Lets the script engine own the handle while the entry is shared; a handle made in the SIP thread
 * moves to the GUI thread, where it must be destroyed.
 */
#include "core/chat/EventLogGui.h"

#include "base/thread/Thread.h"
#include "core/GuiThread.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(EventLogGui)

EventLogGui::EventLogGui(QSharedPointer<EventLogCore> core) : mCore(std::move(core)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(this);
}

EventLogGui::~EventLogGui() {
	Thread::checkMainThread("~" + getClassName());
}
