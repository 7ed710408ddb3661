/*
 * Hands a test's descriptor to the core's headset monitor; without a core, it is closed here and
 * the result is false.
 */
#include "vantrope/testing/HeadsetDevices.h"

#include <unistd.h>

#include "vantrope/Core.h"
#include "vantrope/headset/HeadsetMonitor.h"
#include "vantrope/headset/HeadsetService.h"

namespace vantrope::testing {

bool watchHeadsetDevice(const std::shared_ptr<Core> &core, int fd, const std::string &name) {
	if (!core) {
		::close(fd);
		return false;
	}
	return core->headsets().monitor().watch(fd, name);
}

} // namespace vantrope::testing
