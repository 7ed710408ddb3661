#include "base/thread/ThreadSanitizer.h"

#include <atomic>

namespace ThreadSanitizer {

#if defined(__SANITIZE_THREAD__)
static bool acquireOnDelivery(void **) {
	__tsan_acquire(QThread::currentThread());
	return false; // let the event go on to its receiver
}
#endif

void installEventHook() {
#if defined(__SANITIZE_THREAD__)
	static std::atomic_bool installed{false};
	if (!installed.exchange(true)) QInternal::registerCallback(QInternal::EventNotifyCallback, acquireOnDelivery);
#endif
}

} // namespace ThreadSanitizer
