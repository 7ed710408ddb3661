#include "core/directory/CarddavList.h"

#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/directory/CarddavCore.h"
#include "core/directory/CarddavGui.h"
#include "model/core/CoreModel.h"
#include "vantrope/Core.h"
#include "vantrope/FriendList.h"

DEFINE_ABSTRACT_OBJECT(CarddavList)

QSharedPointer<CarddavList> CarddavList::create() {
	QSharedPointer<CarddavList> list(new CarddavList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	list->setSelf(list);
	return list;
}

CarddavList::CarddavList(QObject *parent) : DirectoryList(parent) {
	Thread::checkMainThread(getClassName());
	mHandles.follow(this);
}

CarddavList::~CarddavList() {
	Thread::checkMainThread("~" + getClassName());
}

void CarddavList::setSelf(QSharedPointer<DirectoryList> me) {
	DirectoryList::setSelf(me);
	if (!mConnection) return;
	// Whatever its kind: the rebuild costs little and the page relies on its reset.
	mConnection->connectModelSignal(
	    &CoreModel::friendListRemoved,
	    [this](const std::shared_ptr<vantrope::Core> &, const std::shared_ptr<vantrope::FriendList> &) {
		    Thread::checkSipThread(log(Q_FUNC_INFO));
		    emit lUpdate();
	    });
}

QList<QSharedPointer<QObject>> CarddavList::buildItems() const {
	QList<QSharedPointer<QObject>> items;
	auto core = CoreModel::getInstance()->getCore();
	if (!core) return items;
	for (const auto &friendList : core->getFriendsLists())
		if (friendList->getType() == vantrope::FriendList::Type::CardDAV) items << CarddavCore::create(friendList);
	return items;
}

QVariant CarddavList::makeGui(const QSharedPointer<QObject> &item) const {
	return QVariant::fromValue(mHandles.get(item.objectCast<CarddavCore>()));
}

void CarddavList::removeFromCore(QObject *item) {
	if (auto core = qobject_cast<CarddavCore *>(item)) core->remove();
}
