/*
 * Gives the script engine a handle that shares a message; one made in the SIP thread moves to the
 * GUI thread, as its destructor expects the main thread.
 */
#include "core/chat/ChatMessageGui.h"

#include "base/thread/Thread.h"
#include "core/GuiThread.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ChatMessageGui)

ChatMessageGui::ChatMessageGui(QSharedPointer<ChatMessageCore> core) : mCore(std::move(core)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(this);
}

ChatMessageGui::~ChatMessageGui() {
	Thread::checkMainThread("~" + getClassName());
}
