#include "core/directory/CarddavListBridge.h"

#include "base/thread/Thread.h"
#include "core/directory/CarddavCore.h"
#include "model/core/CoreModel.h"
#include "vantrope/Core.h"
#include "vantrope/FriendList.h"

// Its lines are the list's: they keep the list's name.
QString CarddavListBridge::getClassName() const {
	return QStringLiteral("CarddavList");
}

CarddavListBridge::CarddavListBridge(Road road) : DirectoryListBridge(std::move(road)) {}

void CarddavListBridge::onFriendListRemoved() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	// Whatever its kind: the rebuild costs little and the page relies on its reset.
	rebuild();
}

QList<QSharedPointer<QObject>> CarddavListBridge::buildItems() const {
	QList<QSharedPointer<QObject>> items;
	auto core = CoreModel::getInstance()->getCore();
	if (!core) return items;
	for (const auto &friendList : core->getFriendsLists())
		if (friendList->getType() == vantrope::FriendList::Type::CardDAV) items << CarddavCore::create(friendList);
	return items;
}
