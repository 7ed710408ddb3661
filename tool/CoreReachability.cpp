#include "tool/CoreReachability.h"

#include "base/LogCategories.h"
#include "base/thread/ThreadSanitizer.h"
#include "model/core/CoreModel.h"
#include "model/core/SipJobs.h"
#include "vantrope/Core.h"

#include <atomic>
#include <memory>

bool CoreReachability::isNetworkReachable() {
	auto coreModel = CoreModel::getInstance();
	if (!coreModel) return false;
	// The answer is due at once: the shortest bounded wait, with no event loop run inside it. The
	// flag is shared with the job, which may still run after the wait gave up.
	auto reachable = std::make_shared<std::atomic_bool>(false);
	const bool answered = ThreadSanitizer::blockingCall(
	    coreModel.get(),
	    [reachable]() {
		    auto model = CoreModel::getInstance();
		    auto core = model ? model->getCore() : nullptr;
		    reachable->store(core && core->getGlobalState() == vantrope::GlobalState::On && core->isNetworkReachable());
	    },
	    []() {}, SipJobs::kBlockingWaitMs);
	if (!answered)
		qCWarning(lcApp).noquote()
		    << QStringLiteral("[Utils]: %1")
		           .arg(QStringLiteral("The SIP thread did not answer within %1 ms").arg(SipJobs::kBlockingWaitMs));
	return reachable->load();
}
