#pragma once

#include <cstdint>

namespace vantrope::media {

// The "E" bit of a telephone event's second byte (RFC 4733 §2.3): the event has ended.
inline constexpr uint8_t kTelephoneEventEndBit = 0x80;

// DTMF characters and their telephone-event codes (RFC 4733 §3.2): "0"-"9" are
// 0-9, "*" 10, "#" 11, "A"-"D" 12-15.
bool isDtmfCharacter(char digit);
// -1 when `digit` is no DTMF character.
int dtmfEventCode(char digit);
// 0 when `code` is no DTMF event.
char dtmfCharacter(int code);

} // namespace vantrope::media
