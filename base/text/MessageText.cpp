/*
 * Classifies text by code point, with white space alone counting as an empty message.
 */
#include "base/text/MessageText.h"

#include <QList>
#include <utility>

bool MessageText::isEmptyMessage(const QString &message) {
	return message.trimmed().isEmpty();
}

bool MessageText::isEmojiCodePoint(char32_t codePoint) {
	// The joiner U+200D and the variation selector U+FE0F are listed so that emoji built from
	// several code points pass as a whole.
	static constexpr std::pair<char32_t, char32_t> kRanges[] = {
	    {0x1F000, 0x1F02F}, {0x1F0A0, 0x1F64F}, {0x1F680, 0x1F77F}, {0x1F800, 0x1F9FF}, {0x1FA70, 0x1FAFF},
	    {0x2600, 0x27BF},   {0x2300, 0x23FF},   {0x2194, 0x2199},   {0x21A9, 0x21AA},   {0x25AA, 0x25AB},
	    {0x25B6, 0x25C0},   {0x25FB, 0x25FE},   {0x200D, 0x200D},   {0xFE0F, 0xFE0F}};
	for (const auto &[from, to] : kRanges)
		if (codePoint >= from && codePoint <= to) return true;
	return false;
}

bool MessageText::isOnlyEmojis(const QString &text) {
	if (text.isEmpty()) return false;
	// UTF-32 is needed here: U+1F600 is two UTF-16 units, and neither falls in a range.
	for (const char32_t codePoint : text.toUcs4())
		if (codePoint > 0x20 && !isEmojiCodePoint(codePoint)) return false;
	return true;
}
