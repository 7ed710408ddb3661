#pragma once

#include <string>

namespace vantrope::directory {

// A value as it may appear inside an LDAP search filter (RFC 4515): "*", "(",
// ")", "\" and NUL become "\2a", "\28", "\29", "\5c" and "\00".
std::string escapeFilterValue(const std::string &value);

// The filter of a directory for the user's text: every "%s" of the template takes
// the escaped text. An empty text or "*" asks for everyone: "%s" is then a
// wildcard, merged with the template's own ("(cn=*%s*)" gives "(cn=*)").
std::string buildFilter(const std::string &filterTemplate, const std::string &text);

} // namespace vantrope::directory
