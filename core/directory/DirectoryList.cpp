/*
 * Keeps the rows of a directory list in step with the core. setSelf links lUpdate to the bridge's
 * rebuild, whose result later replaces the rows, and data wraps a row's object for QML through the
 * subclass's makeGui.
 */
#include "core/directory/DirectoryList.h"

#include "base/thread/Bridge.h"
#include "core/directory/DirectoryListBridge.h"
#include "model/core/CoreModel.h"

#include <QJSEngine>

DirectoryList::DirectoryList(QObject *parent) : ListProxy(parent) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

DirectoryList::~DirectoryList() {
	mConnection.reset();
}

void DirectoryList::setSelf(QSharedPointer<DirectoryList> me) {
	auto coreModel = CoreModel::getInstance();
	// No core (yet): an empty list.
	if (!coreModel) return;
	mConnection = Connection::create(me, coreModel);
	// Virtual, so it is called here and not in the constructor, where the subclass's version could
	// not be reached yet.
	mBridge = createBridge(mConnection.toWeakRef());
	mConnection->connectCoreSignal(&DirectoryList::lUpdate, [this]() {
		toBridge(mConnection, mBridge, [](DirectoryListBridge &bridge) { bridge.rebuild(); });
	});
	// Emitted once the signal is connected; any earlier and the first load would be lost.
	emit lUpdate();
}

QVariant DirectoryList::data(const QModelIndex &index, int role) const {
	if (!hasItem(index, role) || index.column() != 0) return QVariant();
	return makeGui(mList.at(index.row()));
}

void DirectoryList::removeAllEntries() {
	beginResetModel();
	for (auto item = mList.crbegin(); item != mList.crend(); ++item)
		removeFromCore(item->get());
	mList.clear();
	endResetModel();
}
