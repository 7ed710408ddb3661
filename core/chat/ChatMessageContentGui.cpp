/*
 * Makes the QML handle, which the JavaScript engine owns and which belongs to the GUI thread even
 * when it is built in the SIP thread.
 */
#include "core/chat/ChatMessageContentGui.h"

#include "base/thread/Thread.h"
#include "core/GuiThread.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ChatMessageContentGui)

ChatMessageContentGui::ChatMessageContentGui(QSharedPointer<ChatMessageContentCore> core) : mCore(std::move(core)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(this);
}

ChatMessageContentGui::~ChatMessageContentGui() {
	Thread::checkMainThread("~" + getClassName());
}
