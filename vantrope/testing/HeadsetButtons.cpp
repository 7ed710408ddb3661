/*
 * Turns a button named by a test into the matching request to a call's listeners, queued on the
 * call's core.
 */
#include "vantrope/testing/HeadsetButtons.h"

#include "vantrope/Call.h"
#include "vantrope/Core.h"
#include "vantrope/internal/CallAccess.h"

namespace vantrope::testing {

void pressHeadsetButton(const std::shared_ptr<Call> &call, HeadsetButton button, bool mute) {
	const auto core = call ? call->getCore() : nullptr;
	if (!core) return;
	// Captured by value because the closure runs after this function has returned; it also keeps
	// the call alive until then.
	core->tell([call, button, mute]() {
		internal::CallAccess::notifyListeners(*call, [&](CallListener &listener) {
			switch (button) {
			case HeadsetButton::Answer:
				listener.onHeadsetAnswerCallRequested(call);
				break;
			case HeadsetButton::End:
				listener.onHeadsetEndCallRequested(call);
				break;
			case HeadsetButton::Hold:
				listener.onHeadsetHoldCallRequested(call);
				break;
			case HeadsetButton::MuteToggle:
				// The one request that uses the mute argument; the others ignore it.
				listener.onHeadsetMicrophoneMuteToggled(call, mute);
				break;
			case HeadsetButton::Reject:
				listener.onHeadsetRejectCallRequested(call);
				break;
			case HeadsetButton::Resume:
				listener.onHeadsetResumeCallRequested(call);
				break;
			}
		});
	});
}

} // namespace vantrope::testing
