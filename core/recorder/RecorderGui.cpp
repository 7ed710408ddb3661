/*
 * Gives QML a recorder handle in two ways: the parent constructor makes a core and repeats its
 * error, state and ready signals, the other wraps a core it is given.
 */
#include "core/recorder/RecorderGui.h"

#include "base/thread/Thread.h"
#include "core/GuiThread.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(RecorderGui)

RecorderGui::RecorderGui(QObject *parent) : QObject(parent) {
	Thread::checkMainThread(getClassName());
	mCore = RecorderCore::create();
	connect(mCore.get(), &RecorderCore::errorChanged, this, &RecorderGui::errorChanged);
	connect(mCore.get(), &RecorderCore::stateChanged, this, &RecorderGui::stateChanged);
	connect(mCore.get(), &RecorderCore::ready, this, &RecorderGui::ready);
}

RecorderGui::RecorderGui(QSharedPointer<RecorderCore> core) : mCore(std::move(core)) {
	QJSEngine::setObjectOwnership(this, QJSEngine::JavaScriptOwnership);
	// The destructor checks for the main thread, so a handle made in the SIP thread moves over.
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(this);
}

RecorderGui::~RecorderGui() {
	Thread::checkMainThread("~" + getClassName());
}
