#include "core/participant/ParticipantGui.h"

#include "base/thread/Thread.h"
#include "core/GuiThread.h"

#include <QJSEngine>

ParticipantGui::ParticipantGui(QSharedPointer<ParticipantCore> core) : mCore(std::move(core)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(this);
}
