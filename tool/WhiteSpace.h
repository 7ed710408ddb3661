#pragma once

#include <QChar>
#include <QString>

// The white space that script trimming and "\s" know (tab, line feed, vertical tab, form feed,
// carriage return, space, no-break space, the Unicode space separators, the line and paragraph
// separators and the byte-order mark). QChar::isSpace differs in U+0085 and U+FEFF, and the
// rules of typed text must read the same here as in the views.
class WhiteSpace {
public:
	static bool is(QChar c);
	// `text` without white space at either end.
	static QString trimmed(const QString &text);
};
