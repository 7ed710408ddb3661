/*
 * Gives QML a collectable handle on a shared conference core.
 */
#include "core/conference/ConferenceGui.h"

#include "base/LogCategories.h"
#include "base/thread/Thread.h"
#include "core/GuiThread.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ConferenceGui)

ConferenceGui::ConferenceGui() : ConferenceGui(QSharedPointer<ConferenceCore>()) {}

ConferenceGui::ConferenceGui(QSharedPointer<ConferenceCore> core) : mCore(std::move(core)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
	// QML uses and deletes the handle in the GUI thread, so one built in the SIP thread must not
	// stay there.
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(this);
}

ConferenceGui::~ConferenceGui() {
	Thread::checkMainThread("~" + getClassName());
	qCDebug(lcConference) << "[ConferenceGui] delete" << this;
}
