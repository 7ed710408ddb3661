#include "core/conference/ConferenceGui.h"

#include "app/App.h"
#include "base/LogCategories.h"
#include "base/thread/Thread.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ConferenceGui)

ConferenceGui::ConferenceGui() : ConferenceGui(QSharedPointer<ConferenceCore>()) {}

ConferenceGui::ConferenceGui(QSharedPointer<ConferenceCore> core) : mCore(std::move(core)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
	if (Thread::isInSipThread())
		if (auto app = App::getInstance()) moveToThread(app->thread());
}

ConferenceGui::~ConferenceGui() {
	Thread::checkMainThread("~" + getClassName());
	qCDebug(lcConference) << "[ConferenceGui] delete" << this;
}
