/*
 * Builds an LDAP search filter by putting the user's text, escaped so that it reads as plain
 * characters, in place of each "%s" of a template.
 */
#include "vantrope/directory/LdapFilter.h"

namespace vantrope::directory {

std::string escapeFilterValue(const std::string &value) {
	std::string escaped;
	escaped.reserve(value.size());
	for (const char c : value) {
		switch (c) {
		case '*':
			escaped += "\\2a";
			break;
		case '(':
			escaped += "\\28";
			break;
		case ')':
			escaped += "\\29";
			break;
		case '\\':
			escaped += "\\5c";
			break;
		case '\0':
			escaped += "\\00";
			break;
		default:
			escaped += c;
		}
	}
	return escaped;
}

std::string buildFilter(const std::string &filterTemplate, const std::string &text) {
	const bool everyone = text.empty() || text == "*";
	// The wildcard goes in unescaped: escaping would make it "\2a", which matches a literal
	// asterisk.
	const std::string value = everyone ? std::string("*") : escapeFilterValue(text);
	std::string filter;
	for (size_t i = 0; i < filterTemplate.size(); ++i) {
		// At the last character only one is left to compare, so a trailing "%" is copied as it
		// stands.
		if (filterTemplate.compare(i, 2, "%s") == 0) {
			filter += value;
			++i;
		} else {
			filter += filterTemplate[i];
		}
	}
	if (!everyone) return filter;
	// "(cn=***)" is no filter. Only the template's wildcards and ours are merged:
	// no text was put in.
	std::string merged;
	for (const char c : filter)
		if (c != '*' || merged.empty() || merged.back() != '*') merged += c;
	return merged;
}

} // namespace vantrope::directory
