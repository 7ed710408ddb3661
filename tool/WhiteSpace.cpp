/*
 * Tests single UTF-16 units against a fixed set and trims text by moving two indexes inwards.
 */
#include "tool/WhiteSpace.h"

bool WhiteSpace::is(QChar c) {
	const char16_t u = c.unicode();
	if (u >= 0x09 && u <= 0x0D) return true;
	if (u >= 0x2000 && u <= 0x200A) return true;
	switch (u) {
	case 0x20:
	case 0xA0:
	case 0x1680:
	case 0x2028:
	case 0x2029:
	case 0x202F:
	case 0x205F:
	case 0x3000:
	case 0xFEFF:
		return true;
	default:
		return false;
	}
}

QString WhiteSpace::trimmed(const QString &text) {
	qsizetype first = 0;
	qsizetype last = text.size();
	while (first < last && is(text.at(first)))
		++first;
	while (last > first && is(text.at(last - 1)))
		--last;
	// For text of white space only, first has reached last, so the result is empty.
	return text.mid(first, last - first);
}
