#include "core/chat/ChatMessageContentGui.h"

#include "app/App.h"
#include "base/thread/Thread.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ChatMessageContentGui)

ChatMessageContentGui::ChatMessageContentGui(QSharedPointer<ChatMessageContentCore> core) : mCore(std::move(core)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
	if (Thread::isInSipThread())
		if (auto app = App::getInstance()) moveToThread(app->thread());
}

ChatMessageContentGui::~ChatMessageContentGui() {
	Thread::checkMainThread("~" + getClassName());
}
