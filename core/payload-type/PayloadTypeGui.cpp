/*
 * Ties a share of a codec to a handle that the QML engine owns and may delete.
 */
#include "core/payload-type/PayloadTypeGui.h"

#include "base/thread/Thread.h"
#include "core/GuiThread.h"

#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(PayloadTypeGui)

PayloadTypeGui::PayloadTypeGui(QSharedPointer<PayloadTypeCore> core) : mCore(std::move(core)) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	// The destructor expects the main thread, so a handle built in the SIP thread is moved.
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(this);
}

PayloadTypeGui::~PayloadTypeGui() {
	Thread::checkMainThread("~" + getClassName());
}
