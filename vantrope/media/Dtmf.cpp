/*
 * Maps DTMF characters to event codes and back through one table, where a character's index is its
 * code.
 */
#include "vantrope/media/Dtmf.h"

#include <cstring>

namespace vantrope::media {

namespace {
constexpr char kDigits[] = "0123456789*#ABCD";
} // namespace

bool isDtmfCharacter(char digit) {
	return dtmfEventCode(digit) >= 0;
}

int dtmfEventCode(char digit) {
	// strchr also matches the string's terminating zero, which would yield 16.
	if (digit == 0) return -1;
	const char *found = std::strchr(kDigits, digit);
	return found ? static_cast<int>(found - kDigits) : -1;
}

char dtmfCharacter(int code) {
	return code >= 0 && code < 16 ? kDigits[code] : 0;
}

} // namespace vantrope::media
