/*
 * Builds the rows in the SIP thread and has the list swap them in from the main thread.
 */
#include "core/directory/DirectoryListBridge.h"

#include "base/thread/Thread.h"
#include "core/directory/DirectoryList.h"
#include "model/core/CoreModel.h"

DirectoryListBridge::DirectoryListBridge(Road road) : Bridge(std::move(road)) {}

DirectoryListBridge::~DirectoryListBridge() = default;

void DirectoryListBridge::rebuild() {
	Thread::checkSipThread(getClassName());
	// The capture runs buildItems right here, in the SIP thread; only the finished rows cross
	// over.
	toCore([items = buildItems()](DirectoryList &list) {
		Thread::checkMainThread(list.getClassName());
		list.replaceItems(items);
	});
}
