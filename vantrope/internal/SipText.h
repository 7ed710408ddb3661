#pragma once

#include <string>

struct pl;
struct mbuf;

namespace vantrope::internal {

// The text a libre pointer-length pair points at; empty when it points nowhere.
std::string text(const struct pl &value);
// ASCII lower case: SIP tokens, schemes and parameter names compare without case.
std::string lower(std::string value);
// Whether the bytes are UTF-8, as SIP's text (display names, bodies) must be.
bool isUtf8(const std::string &value);
// `text` as it goes between the quotes of a quoted-string (a display name): quotes, backslashes
// and control characters escaped, line ends as blanks since a header cannot hold one even escaped.
// libre writes the names it is given inside quotes as they are: they go through this first.
std::string quotedStringContent(const std::string &text);
// The Request-URI of a request being written ("METHOD uri SIP/2.0" first); empty when not there yet.
std::string requestUriOf(const struct mbuf *request);

} // namespace vantrope::internal
