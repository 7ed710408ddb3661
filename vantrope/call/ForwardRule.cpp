/*
 * Picks the first matching rule in list order, so a catch-all rule hides those after it; the user,
 * unlike the domain, must match in case.
 */
#include "vantrope/call/ForwardRule.h"

#include <strings.h>

namespace vantrope::internal {

// The result points into `rules` and is valid only while that vector stays unchanged.
const ForwardRule *findForwardRule(const std::vector<ForwardRule> &rules, const std::string &user,
                                   const std::string &domain) {
	for (const auto &rule : rules) {
		if (rule.user.empty() && rule.domain.empty()) return &rule;
		if (rule.user == user && strcasecmp(rule.domain.c_str(), domain.c_str()) == 0) return &rule;
	}
	return nullptr;
}

} // namespace vantrope::internal
