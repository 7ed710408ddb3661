#include "core/participant/ParticipantGui.h"

#include "app/App.h"
#include "base/thread/Thread.h"

#include <QJSEngine>

ParticipantGui::ParticipantGui(QSharedPointer<ParticipantCore> core) : mCore(std::move(core)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
	if (Thread::isInSipThread())
		if (auto app = App::getInstance()) moveToThread(app->thread());
}
