#include "base/thread/ThreadSanitizer.h"

#include <atomic>

namespace ThreadSanitizer {

#if defined(ORVIA_THREAD_SANITIZER)
static bool acquireOnDelivery(void **) {
	__tsan_acquire(QThread::currentThread());
	return false; // let the event go on to its receiver
}
#endif

void installEventHook() {
#if defined(ORVIA_THREAD_SANITIZER)
	static std::atomic_bool installed{false};
	if (!installed.exchange(true)) QInternal::registerCallback(QInternal::EventNotifyCallback, acquireOnDelivery);
#endif
}

} // namespace ThreadSanitizer
