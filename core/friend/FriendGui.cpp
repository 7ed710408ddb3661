#include "core/friend/FriendGui.h"

#include "app/App.h"
#include "base/thread/Thread.h"

#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(FriendGui)

FriendGui::FriendGui(QObject *parent) : QObject(parent) {
	Thread::checkMainThread(getClassName());
	mCore = FriendCore::create(nullptr, true, 0);
	connect(mCore.get(), &FriendCore::isStoredChanged, this, &FriendGui::isStoredChanged);
}

FriendGui::FriendGui(QSharedPointer<FriendCore> core) : mCore(std::move(core)) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	if (Thread::isInSipThread())
		if (auto app = App::getInstance()) moveToThread(app->thread());
	if (mCore) connect(mCore.get(), &FriendCore::isStoredChanged, this, &FriendGui::isStoredChanged);
}

FriendGui::~FriendGui() {
	Thread::checkMainThread("~" + getClassName());
}
