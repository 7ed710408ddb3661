/*
 * Turns network reports about re-INVITEs and transfers into changes of the calls, found by id. For
 * a REFER, the referring call is told first, then the new call is placed and linked to its
 * referrer, and the hold comes last.
 */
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

void CallControlService::onCallModified(int id, const CallModified &change) {
	const auto call = mCalls.find(id);
	if (!call) return;
	// Only an accepted change names a codec to look up; null makes applyChange() keep the present
	// one.
	const auto codec = change.status == 200 ? mCalls.payloadFor(change.codec, change.clockRate) : nullptr;
	CallAccess::applyChange(*call, change, codec);
}

void CallControlService::onReferRequested(int id, const CallRefer &refer) {
	const auto call = mCalls.find(id);
	const auto target = Address::create(refer.target);
	if (!call || !target) {
		mCore.runInSession(id, [](CallSession &session) { session.reportTransfer(400, "Bad Request"); });
		return;
	}
	CallAccess::referred(*call, target);
	// The new call says who sent it.
	auto params = mCalls.paramsLike(*call);
	if (!refer.referredBy.empty()) params->addCustomHeader("Referred-By", refer.referredBy);
	if (!refer.replaces.empty()) params->addCustomHeader("Replaces", refer.replaces);
	const auto placed = mCalls.invite(target, params);
	// The referrer learns of the failure through its own session; a placed call remembers the
	// referrer's id instead.
	if (!placed)
		mCore.runInSession(id, [](CallSession &session) { session.reportTransfer(503, "Service Unavailable"); });
	else
		CallAccess::setReferrer(*placed, id);
	CallAccess::holdForTransfer(*call);
}

void CallControlService::onTransferProgress(int id, int status) {
	// A report for a call that is already gone is dropped.
	if (const auto call = mCalls.find(id)) CallAccess::transferProgressed(*call, status);
}

} // namespace vantrope::internal
