#pragma once

namespace vantrope::internal {

// What this user agent takes, as its OPTIONS answer announces it. A request
// or body type that becomes supported joins here.
inline constexpr const char *kAllowedMethods = "INVITE, ACK, CANCEL, BYE, OPTIONS, MESSAGE, INFO, REFER, NOTIFY";
inline constexpr const char *kAcceptedTypes = "application/sdp, text/plain, text/calendar, multipart/mixed, "
                                              "multipart/related, application/vnd.gsma.rcs-ft-http+xml, "
                                              "application/dtmf-relay, message/sipfrag";
// The event packages we notify: only "refer", in the dialog of a REFER we took (RFC 3515).
inline constexpr const char *kServedEvents = "refer";
// Option tags (RFC 3261 §19.2) we implement.
inline constexpr const char *kSupportedOptions = "replaces";

} // namespace vantrope::internal
