#pragma once

#include <cstdint>
#include <functional>

#include "vantrope/internal/ReHandle.h"

namespace vantrope::internal {

// One libre timer, cancelled when its owner goes. Network thread only.
class ReTimer {
public:
	using Handler = std::function<void()>;

	ReTimer();
	~ReTimer();
	ReTimer(const ReTimer &) = delete;
	ReTimer &operator=(const ReTimer &) = delete;

	// Runs `handler` once after `delayMs`; a timer already set is set again.
	void start(uint64_t delayMs, Handler handler);
	void cancel();
	bool isRunning() const;

private:
	static void onFire(void *arg);

	struct tmr mTimer;
	Handler mHandler;
};

} // namespace vantrope::internal
