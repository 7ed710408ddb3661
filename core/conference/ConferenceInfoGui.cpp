#include "core/conference/ConferenceInfoGui.h"

#include "base/thread/Thread.h"
#include "core/GuiThread.h"

#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(ConferenceInfoGui)

// QML owns what it declares already; a handle with a parent or on the stack must stay its own.
ConferenceInfoGui::ConferenceInfoGui(QObject *parent) : QObject(parent) {
	Thread::checkMainThread(getClassName());
	mCore = ConferenceInfoCore::create(nullptr);
}

ConferenceInfoGui::ConferenceInfoGui(QSharedPointer<ConferenceInfoCore> core) : mCore(std::move(core)) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	if (Thread::isInSipThread()) {
		GuiThread::moveToGuiThread(this);
		return;
	}
	// A row shown or a record handed out: the meeting's model follows.
	if (mCore) mCore->ensureModel();
}

ConferenceInfoGui::~ConferenceInfoGui() {
	Thread::checkMainThread("~" + getClassName());
}
