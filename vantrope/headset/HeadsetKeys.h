#pragma once

#include <optional>
#include <string_view>

namespace vantrope::internal {

// What the telephony keys of a headset ask for. The kernel's input layer gives a USB headset's
// telephony controls as KEY_PHONE, KEY_PICKUP_PHONE, KEY_HANGUP_PHONE and KEY_MICMUTE; no key
// names hold or resume.
class HeadsetKeys {
public:
	enum class Request { Answer, End, Reject, ToggleMute };

	// What the calls are at the press: one rings for us; one runs, or is being placed.
	struct Calls {
		bool ringing = false;
		bool active = false;
	};

	static bool isTelephonyKey(int code);
	// The request a press of `code` makes with the calls as they are; none when it does nothing.
	static std::optional<Request> requestFor(int code, Calls calls);

	// Whether an input device is worth listening to, from the key bitmap the kernel gives in
	// its "capabilities/key" attribute (hexadecimal 64-bit words, the highest first): a device
	// with a telephony key that is not a typing keyboard, whose keystrokes are not ours to read.
	static bool offersTelephonyKeys(std::string_view keyCapabilities);
};

} // namespace vantrope::internal
