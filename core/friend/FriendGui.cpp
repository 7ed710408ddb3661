#include "core/friend/FriendGui.h"

#include "base/thread/Thread.h"
#include "core/GuiThread.h"

#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(FriendGui)

FriendGui::FriendGui(QObject *parent) : QObject(parent) {
	Thread::checkMainThread(getClassName());
	mCore = FriendCore::create(nullptr, true, 0);
	mCore->holdForView();
	connect(mCore.get(), &FriendCore::isStoredChanged, this, &FriendGui::isStoredChanged);
}

FriendGui::FriendGui(QSharedPointer<FriendCore> core) : mCore(std::move(core)) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(this);
	if (!mCore) return;
	mCore->holdForView();
	connect(mCore.get(), &FriendCore::isStoredChanged, this, &FriendGui::isStoredChanged);
}

FriendGui::~FriendGui() {
	Thread::checkMainThread("~" + getClassName());
}
