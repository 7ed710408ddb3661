#pragma once

#include <string>
#include <vector>

namespace vantrope::internal {

// Where an incoming INVITE to `user`@`domain` is sent on with 302 Moved Temporarily.
// An empty user and domain stand for every call.
struct ForwardRule {
	std::string user;
	std::string domain;
	std::string contact;
};

// The rule for a call to `user`@`domain` (the domain compared without case), or null.
const ForwardRule *findForwardRule(const std::vector<ForwardRule> &rules, const std::string &user,
                                   const std::string &domain);

} // namespace vantrope::internal
