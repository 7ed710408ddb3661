#include "vantrope/call/CallControlService.h"

#include "vantrope/Address.h"
#include "vantrope/Call.h"
#include "vantrope/CallParams.h"
#include "vantrope/Core.h"
#include "vantrope/call/CallControlEvents.h"
#include "vantrope/call/CallService.h"
#include "vantrope/call/CallSession.h"
#include "vantrope/internal/CallAccess.h"

namespace vantrope::internal {

namespace {
// A call placed for another speaks for the same account, with the same protection.
std::shared_ptr<CallParams> paramsLike(Core &core, const Call &call) {
	auto params = core.calls().createParams(nullptr);
	params->setAccount(call.getParams()->getAccount());
	params->setMediaEncryption(call.getParams()->getMediaEncryption());
	return params;
}
} // namespace

void CallControlService::onCallModified(int id, const CallModified &change) {
	const auto call = mCore.calls().find(id);
	if (!call) return;
	const auto codec = change.status == 200 ? mCore.calls().payloadFor(change.codec, change.clockRate) : nullptr;
	CallAccess::applyChange(*call, change, codec);
}

void CallControlService::onReferRequested(int id, const CallRefer &refer) {
	const auto call = mCore.calls().find(id);
	const auto target = Address::create(refer.target);
	if (!call || !target) {
		mCore.runInSession(id, [](CallSession &session) { session.reportTransfer(400, "Bad Request"); });
		return;
	}
	CallAccess::referred(*call, target);
	// The new call says who sent it.
	auto params = paramsLike(mCore, *call);
	if (!refer.referredBy.empty()) params->addCustomHeader("Referred-By", refer.referredBy);
	if (!refer.replaces.empty()) params->addCustomHeader("Replaces", refer.replaces);
	const auto placed = mCore.calls().invite(target, params);
	if (!placed)
		mCore.runInSession(id, [](CallSession &session) { session.reportTransfer(503, "Service Unavailable"); });
	else
		CallAccess::setReferrer(*placed, id);
	CallAccess::holdForTransfer(*call);
}

void CallControlService::tellReferrer(const std::shared_ptr<Call> &call, int status, const std::string &phrase) {
	const int referrer = CallAccess::takeReferrer(*call);
	if (!referrer) return;
	mCore.runInSession(referrer, [status, phrase](CallSession &session) { session.reportTransfer(status, phrase); });
}

void CallControlService::onTransferProgress(int id, int status) {
	if (const auto call = mCore.calls().find(id)) CallAccess::transferProgressed(*call, status);
}

void CallControlService::takeOverReplacedCall(const std::shared_ptr<Call> &call, int replaced) {
	const auto old = mCore.calls().find(replaced);
	if (!old) {
		call->decline(Reason::Gone);
		return;
	}
	// The newcomer takes the old call's place at once, as the party we talked to arranged.
	call->acceptWithParams(paramsLike(mCore, *old));
	CallAccess::endTransferred(*old);
}

} // namespace vantrope::internal
