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
	const bool madeInSipThread = Thread::isInSipThread();
	if (madeInSipThread) GuiThread::moveToGuiThread(this);
	if (!mCore) return;
	// A record made in the SIP thread has moved already: its maker held it for the view before.
	if (!madeInSipThread) mCore->holdForView();
	// Qt's connect is thread-safe: the record's own state is not touched.
	connect(mCore.get(), &FriendCore::isStoredChanged, this, &FriendGui::isStoredChanged);
}

FriendGui::~FriendGui() {
	Thread::checkMainThread("~" + getClassName());
}
