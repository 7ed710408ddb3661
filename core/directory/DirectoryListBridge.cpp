#include "core/directory/DirectoryListBridge.h"

#include "base/thread/Thread.h"
#include "core/directory/DirectoryList.h"
#include "model/core/CoreModel.h"

DirectoryListBridge::DirectoryListBridge(QWeakPointer<Connection> connection) : Bridge(std::move(connection)) {}

DirectoryListBridge::~DirectoryListBridge() = default;

void DirectoryListBridge::rebuild() {
	Thread::checkSipThread(getClassName());
	toCore([items = buildItems()](DirectoryList &list) {
		Thread::checkMainThread(list.getClassName());
		list.replaceItems(items);
	});
}
