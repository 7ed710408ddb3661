#pragma once

#include <string>

namespace vantrope::internal {

// The dialog an INVITE with Replaces (RFC 3891) takes over, as its receiver sees it:
// to-tag is the receiver's own tag, from-tag its peer's.
struct Replaces {
	std::string callId;
	std::string toTag;
	std::string fromTag;
	bool earlyOnly = false;

	bool empty() const { return callId.empty(); }
	// The header value, in a form that cannot carry anything else.
	std::string headerValue() const;
	// False unless `value` is exactly a Call-ID with both tags (and perhaps early-only).
	static bool parse(const std::string &value, Replaces &out);
};

// What a REFER asks for, once its Refer-To is judged safe to follow.
struct ReferTarget {
	// 0 when it may be followed, else the status the REFER is refused with.
	int status = 0;
	const char *phrase = "";
	// The SIP or SIPS URI to call, with its parameters and without URI headers.
	std::string uri;
	// The dialog the new call replaces (attended transfer); empty for a blind one.
	Replaces replaces;

	// Only a SIP or SIPS URI of reasonable size that asks for an INVITE is followed.
	static ReferTarget fromHeader(const std::string &referTo);
};

// The Refer-To of a transfer to `uri`, replacing `replaces` at its end when given.
std::string referToHeader(const std::string &uri, const Replaces &replaces);

// The status line's code of a message/sipfrag body ("SIP/2.0 180 Ringing"), or -1.
int sipfragStatus(const std::string &body);

} // namespace vantrope::internal
