#pragma once

#include <string>

namespace vantrope::internal {

// DTMF in a SIP INFO, for peers that take no telephone-event in RTP: a body of
// type "application/dtmf-relay" with "Signal=" and "Duration=" (milliseconds) lines.
inline constexpr const char *kDtmfRelayType = "application";
inline constexpr const char *kDtmfRelaySubtype = "dtmf-relay";

std::string formatDtmfRelay(char digit, int durationMs);
// The DTMF character the body carries; 0 when it names none, names two, or gives an
// impossible duration.
char parseDtmfRelay(const std::string &body);

} // namespace vantrope::internal
