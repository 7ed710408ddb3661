#pragma once

#include <QString>

// Short tests of a message's text.
class MessageText {
public:
	// Nothing but white space.
	static bool isEmptyMessage(const QString &message);
	static bool isEmojiCodePoint(char32_t codePoint);
	// Emoji only (white space and control characters aside); false for an empty text.
	static bool isOnlyEmojis(const QString &text);
};
