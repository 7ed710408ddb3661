#pragma once

#include <list>
#include <string>
#include <vector>

#include "vantrope/Vcard.h"

namespace vantrope::directory {

// The lexical layer of vCards: content lines, folding and value escapes.
namespace vcardsyntax {

// The unfolded content lines of a text, or false when a line is not a content
// line ("name;params:value"). Empty lines are skipped.
bool readLines(const std::string &text, std::list<Vcard::Property> &lines, std::string &error);
// One content line, folded at 75 octets, CRLF at its end.
std::string writeLine(const Vcard::Property &property);

// "a\,b\nc" → "a,b\nc"; false when it ends in a lone backslash.
bool unescape(const std::string &value, std::string &text);
std::string escape(const std::string &text);
// Splits at unescaped `separator`; the parts keep their escapes.
std::vector<std::string> split(const std::string &value, char separator);

bool isUtf8(const std::string &text);

} // namespace vcardsyntax
} // namespace vantrope::directory
