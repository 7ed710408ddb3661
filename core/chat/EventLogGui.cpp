#include "core/chat/EventLogGui.h"

#include "app/App.h"
#include "base/thread/Thread.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(EventLogGui)

EventLogGui::EventLogGui(QSharedPointer<EventLogCore> core) : mCore(std::move(core)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
	if (Thread::isInSipThread())
		if (auto app = App::getInstance()) moveToThread(app->thread());
}

EventLogGui::~EventLogGui() {
	Thread::checkMainThread("~" + getClassName());
}
