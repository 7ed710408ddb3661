#include "core/directory/DirectoryList.h"

#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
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
	mConnection = SafeConnection<DirectoryList, CoreModel>::create(me, coreModel);
	mConnection->connectCoreSignal(&DirectoryList::lUpdate, [this]() {
		mConnection->postToModel([this]() {
			Thread::checkSipThread(getClassName());
			auto items = buildItems();
			mConnection->postToCore([this, items]() {
				Thread::checkMainThread(getClassName());
				replaceItems(items);
			});
		});
	});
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
