#pragma once

#include <memory>

namespace vantrope {
class Core;
} // namespace vantrope

namespace vantrope::internal {

class CallService;
class HeadsetMonitor;

// The buttons of headsets: while detection runs, the telephony keys pressed on them become the
// calls' headset requests, told to the listeners of the call they concern inside iterate().
class HeadsetService {
public:
	HeadsetService(Core &core, CallService &calls);
	~HeadsetService();
	HeadsetService(const HeadsetService &) = delete;
	HeadsetService &operator=(const HeadsetService &) = delete;

	// In the core's thread, which then reads the devices.
	void start();
	void stop();
	HeadsetMonitor &monitor() { return *mMonitor; }

private:
	void onPressed(int code);

	Core &mCore;
	CallService &mCalls;
	std::unique_ptr<HeadsetMonitor> mMonitor;
};

} // namespace vantrope::internal
