#include "vantrope/internal/ReTimer.h"

namespace vantrope::internal {

ReTimer::ReTimer() {
	tmr_init(&mTimer);
}

ReTimer::~ReTimer() {
	tmr_cancel(&mTimer);
}

void ReTimer::start(uint64_t delayMs, Handler handler) {
	mHandler = std::move(handler);
	tmr_start(&mTimer, delayMs, &ReTimer::onFire, this);
}

void ReTimer::cancel() {
	tmr_cancel(&mTimer);
	mHandler = nullptr;
}

bool ReTimer::isRunning() const {
	return tmr_isrunning(&mTimer);
}

void ReTimer::onFire(void *arg) {
	auto *self = static_cast<ReTimer *>(arg);
	// The handler may destroy the timer's owner, or set the timer again.
	Handler handler = std::move(self->mHandler);
	self->mHandler = nullptr;
	if (handler) handler();
}

} // namespace vantrope::internal
