/*
 * Wraps an address book for QML in two ways: around an existing core, or around a fresh one
 * requested from the SIP thread, with coreChanged telling when it has arrived.
 */
#include "core/directory/CarddavGui.h"

#include "base/thread/RequestInThread.h"
#include "base/thread/Thread.h"
#include "core/GuiThread.h"
#include "model/core/CoreModel.h"

#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(CarddavGui)

CarddavGui::CarddavGui(QObject *parent) : QObject(parent) {
	Thread::checkMainThread(getClassName());
	// The configuration is made in the SIP thread; this thread goes on meanwhile.
	requestInThread(
	    CoreModel::getInstance().get(), this,
	    []() {
		    Thread::checkSipThread(QStringLiteral("[CarddavGui]: ") + Q_FUNC_INFO);
		    return CarddavCore::create(nullptr);
	    },
	    [](auto *gui, QSharedPointer<CarddavCore> core) {
		    gui->mCore = std::move(core);
		    emit gui->coreChanged();
	    });
}

CarddavGui::CarddavGui(QSharedPointer<CarddavCore> core) : mCore(core) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	// A handle may be made in the SIP thread; moving it lets the main-thread check in the
	// destructor hold.
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(this);
}

CarddavGui::~CarddavGui() {
	Thread::checkMainThread("~" + getClassName());
}
