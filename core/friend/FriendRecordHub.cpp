#include "core/friend/FriendRecordHub.h"

#include "base/thread/Thread.h"

FriendRecordHub *FriendRecordHub::instance() {
	Thread::checkMainThread("FriendRecordHub");
	// Never deleted: records and lists may outlive every other object at exit.
	static auto *hub = new FriendRecordHub();
	return hub;
}
