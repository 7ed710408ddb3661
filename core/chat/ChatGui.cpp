#include "core/chat/ChatGui.h"

#include "app/App.h"
#include "base/thread/Thread.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ChatGui)

ChatGui::ChatGui(QSharedPointer<ChatCore> core) : mCore(std::move(core)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
	if (Thread::isInSipThread())
		if (auto app = App::getInstance()) moveToThread(app->thread());
}

ChatGui::~ChatGui() {
	Thread::checkMainThread("~" + getClassName());
}
