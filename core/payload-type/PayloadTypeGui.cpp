#include "core/payload-type/PayloadTypeGui.h"

#include "app/App.h"
#include "base/thread/Thread.h"

#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(PayloadTypeGui)

PayloadTypeGui::PayloadTypeGui(QSharedPointer<PayloadTypeCore> core) : mCore(std::move(core)) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	if (Thread::isInSipThread())
		if (auto app = App::getInstance()) moveToThread(app->thread());
}

PayloadTypeGui::~PayloadTypeGui() {
	Thread::checkMainThread("~" + getClassName());
}
