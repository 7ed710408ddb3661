#include "core/chat/ChatMessageGui.h"

#include "app/App.h"
#include "base/thread/Thread.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ChatMessageGui)

ChatMessageGui::ChatMessageGui(QSharedPointer<ChatMessageCore> core) : mCore(std::move(core)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
	if (Thread::isInSipThread())
		if (auto app = App::getInstance()) moveToThread(app->thread());
}

ChatMessageGui::~ChatMessageGui() {
	Thread::checkMainThread("~" + getClassName());
}
