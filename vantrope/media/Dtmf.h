#pragma once

namespace vantrope::media {

// DTMF characters and their telephone-event codes (RFC 4733 §3.2): "0"-"9" are
// 0-9, "*" 10, "#" 11, "A"-"D" 12-15.
bool isDtmfCharacter(char digit);
// -1 when `digit` is no DTMF character.
int dtmfEventCode(char digit);
// 0 when `code` is no DTMF event.
char dtmfCharacter(int code);

} // namespace vantrope::media
