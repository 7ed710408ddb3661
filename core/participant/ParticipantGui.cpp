/*
 * Sets up the participant handle according to its maker: given a core, it goes to the JavaScript
 * engine and leaves the SIP thread if built there; otherwise it wraps a fresh participant.
 */
#include "core/participant/ParticipantGui.h"

#include "base/thread/Thread.h"
#include "core/GuiThread.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ParticipantGui)

ParticipantGui::ParticipantGui(QObject *parent) : QObject(parent), mCore(ParticipantCore::create(nullptr)) {}

ParticipantGui::ParticipantGui(QSharedPointer<ParticipantCore> core) : mCore(std::move(core)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(this);
}

ParticipantGui::~ParticipantGui() {
	Thread::checkMainThread("~" + getClassName());
}
