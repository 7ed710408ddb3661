#include "core/directory/CarddavGui.h"

#include "app/App.h"
#include "app/thread/RunInSipThreadAndWait.h"
#include "app/thread/Thread.h"

#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(CarddavGui)

CarddavGui::CarddavGui(QObject *parent) : QObject(parent) {
	Thread::checkMainThread(getClassName());
	QSharedPointer<CarddavCore> core;
	runInSipThreadAndWait([&core, this]() {
		Thread::checkSipThread(log(Q_FUNC_INFO));
		core = CarddavCore::create(nullptr);
	});
	mCore = core;
}

CarddavGui::CarddavGui(QSharedPointer<CarddavCore> core) : mCore(core) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	if (Thread::isInSipThread())
		if (auto app = App::getInstance()) moveToThread(app->thread());
}

CarddavGui::~CarddavGui() {
	Thread::checkMainThread("~" + getClassName());
}
