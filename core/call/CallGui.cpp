#include "core/call/CallGui.h"

#include "app/App.h"
#include "base/thread/Thread.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(CallGui)

CallGui::CallGui(QSharedPointer<CallCore> core) : mCore(std::move(core)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
	if (Thread::isInSipThread())
		if (auto app = App::getInstance()) moveToThread(app->thread());
}

CallGui::~CallGui() {
	Thread::checkMainThread("~" + getClassName());
}
