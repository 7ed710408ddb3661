/*
 * Keeps a recording alive for QML, whose engine owns the handle; one made in the SIP thread moves
 * to the GUI thread.
 */
#include "core/recording/RecordingGui.h"

#include "base/thread/Thread.h"
#include "core/GuiThread.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(RecordingGui)

RecordingGui::RecordingGui(QSharedPointer<RecordingCore> core) : mCore(std::move(core)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(this);
}

RecordingGui::~RecordingGui() {
	Thread::checkMainThread("~" + getClassName());
}
