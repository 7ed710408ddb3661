/*
 * Specialises the directory list for CardDAV address books. create makes the list and then calls
 * setSelf, where the base sets up connection and bridge before this class adds its own signal.
 * Removing a book acts on the core, whose friendListRemoved then leads the bridge to rebuild the
 * rows.
 */
#include "core/directory/CarddavList.h"

#include "base/thread/Bridge.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/directory/CarddavCore.h"
#include "core/directory/CarddavGui.h"
#include "core/directory/CarddavListBridge.h"
#include "model/core/CoreModel.h"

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
	// The base leaves the connection empty when there is no core model, and then there is nothing
	// to listen to.
	if (!mConnection) return;
	mConnection->connectModelSignal(
	    &CoreModel::friendListRemoved,
	    onBridge(std::static_pointer_cast<CarddavListBridge>(mBridge),
	             [](CarddavListBridge &bridge, const std::shared_ptr<vantrope::Core> &,
	                const std::shared_ptr<vantrope::FriendList> &) { bridge.onFriendListRemoved(); }));
}

// setSelf casts the bridge back to CarddavListBridge without a check, so this must keep returning
// that type.
std::shared_ptr<DirectoryListBridge> CarddavList::createBridge(QWeakPointer<Connection> connection) const {
	return makeBridge<CarddavListBridge>(std::move(connection));
}

QVariant CarddavList::makeGui(const QSharedPointer<QObject> &item) const {
	return QVariant::fromValue(mHandles.get(item.objectCast<CarddavCore>()));
}

void CarddavList::removeFromCore(QObject *item) {
	// An item of another type, or null, is ignored.
	if (auto core = qobject_cast<CarddavCore *>(item)) core->remove();
}
