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

// What the network reports of re-INVITEs and transfers, handed to the calls; the
// calls placed because a peer referred us, and those that replace others.
class CallControlService {
public:
	explicit CallControlService(Core &core) : mCore(core) {}

	void onCallModified(int id, const CallModified &change);
	void onReferRequested(int id, const CallRefer &refer);
	void onTransferProgress(int id, int status);
	// A call placed because a peer referred us: that peer hears how it goes.
	void tellReferrer(const std::shared_ptr<Call> &call, int status, const std::string &phrase);
	// The replacing call is answered at once and the one it replaces ends.
	void takeOverReplacedCall(const std::shared_ptr<Call> &call, int replaced);

private:
	Core &mCore;
};

} // namespace vantrope::internal
