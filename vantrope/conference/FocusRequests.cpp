/*
 * Sends each REFER in the dialog of the call to the focus and holds its request by id until the
 * final status arrives or the send fails, then reports through `done`.
 */
#include "vantrope/conference/FocusRequests.h"

#include <cstring>

#include "vantrope/internal/Log.h"

namespace vantrope::internal {

void FocusRequests::refer(struct sip_dialog *dialog, const SipRoute &route, const std::string &referTo,
                          std::function<void(int status)> done) {
	const int id = mNext++;
	auto request = std::make_unique<OutgoingRequest>(mStack, [this, id, done](int status, const struct sip_msg *) {
		// The request is inside its own callback: it goes when this returns.
		auto finished = std::move(mInFlight[id]);
		mInFlight.erase(id);
		done(status);
	});
	const std::string headers = "Refer-To: " + referTo + "\r\nRefer-Sub: false\r\n";
	OutgoingRequest *raw = request.get();
	// In the map before it is sent, so that the callback finds it under its id; a failed send
	// takes it out again.
	mInFlight[id] = std::move(request);
	if (const int error = raw->send("REFER", dialog, route, route.contactUser, headers, "", 0)) {
		logWarning("Conference: REFER to the focus cannot be sent: " + std::string(strerror(error)));
		mInFlight.erase(id);
		done(-1);
	}
}

} // namespace vantrope::internal
