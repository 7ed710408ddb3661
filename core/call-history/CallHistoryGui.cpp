#include "core/call-history/CallHistoryGui.h"

#include "app/App.h"
#include "base/thread/Thread.h"

#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(CallHistoryGui)

CallHistoryGui::CallHistoryGui(QSharedPointer<CallHistoryCore> core) : mCore(std::move(core)) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	if (Thread::isInSipThread())
		if (auto app = App::getInstance()) moveToThread(app->thread());
}

CallHistoryGui::~CallHistoryGui() {
	Thread::checkMainThread("~" + getClassName());
}
