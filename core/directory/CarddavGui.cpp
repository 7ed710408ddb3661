#include "core/directory/CarddavGui.h"

#include "base/thread/RunInSipThreadAndWait.h"
#include "base/thread/Thread.h"
#include "core/GuiThread.h"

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
		GuiThread::moveToGuiThread(this);
}

CarddavGui::~CarddavGui() {
	Thread::checkMainThread("~" + getClassName());
}
