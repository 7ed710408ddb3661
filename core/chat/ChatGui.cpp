#include "core/chat/ChatGui.h"

#include "base/thread/Thread.h"
#include "core/GuiThread.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ChatGui)

ChatGui::ChatGui(QSharedPointer<ChatCore> core) : mCore(std::move(core)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(this);
}

ChatGui::~ChatGui() {
	Thread::checkMainThread("~" + getClassName());
}
