#pragma once

#include <memory>
#include <string>

namespace vantrope {
class Call;
class Core;
} // namespace vantrope

namespace vantrope::internal {

struct CallModified;
struct CallRefer;

class CallService;

// What the network reports of re-INVITEs and transfers, handed to the calls, and the calls
// placed because a peer referred us. How such a call goes back to its referrer, and a call that
// replaces another, are the calls' own (CallService).
class CallControlService {
public:
	CallControlService(Core &core, CallService &calls) : mCore(core), mCalls(calls) {}

	void onCallModified(int id, const CallModified &change);
	void onReferRequested(int id, const CallRefer &refer);
	void onTransferProgress(int id, int status);

private:
	Core &mCore;
	CallService &mCalls;
};

} // namespace vantrope::internal
