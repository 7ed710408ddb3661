#include "core/directory/CarddavGui.h"

#include "app/App.h"
#include "base/thread/RunInSipThreadAndWait.h"
#include "base/thread/Thread.h"

#include <QQmlEngine>
#include <memory>

DEFINE_ABSTRACT_OBJECT(CarddavGui)

CarddavGui::CarddavGui(QObject *parent) : QObject(parent) {
	Thread::checkMainThread(getClassName());
	// The record travels on the heap: this thread's stack is no place for the SIP thread to write.
	auto core = std::make_shared<QSharedPointer<CarddavCore>>();
	runInSipThreadAndWait([core, this]() {
		Thread::checkSipThread(log(Q_FUNC_INFO));
		*core = CarddavCore::create(nullptr);
	});
	mCore = *core;
}

CarddavGui::CarddavGui(QSharedPointer<CarddavCore> core) : mCore(core) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	if (Thread::isInSipThread())
		if (auto app = App::getInstance()) moveToThread(app->thread());
}

CarddavGui::~CarddavGui() {
	Thread::checkMainThread("~" + getClassName());
}
