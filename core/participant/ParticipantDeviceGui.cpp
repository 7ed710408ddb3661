/*
 * Gives the QML handle to the JavaScript engine to delete and, when built in the SIP thread, moves
 * it to the GUI thread, where its destructor expects to run.
 */
#include "core/participant/ParticipantDeviceGui.h"

#include "base/thread/Thread.h"
#include "core/GuiThread.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ParticipantDeviceGui)

ParticipantDeviceGui::ParticipantDeviceGui(QSharedPointer<ParticipantDeviceCore> core) : mCore(std::move(core)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(this);
}

ParticipantDeviceGui::~ParticipantDeviceGui() {
	Thread::checkMainThread("~" + getClassName());
}
