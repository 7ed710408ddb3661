#pragma once

#include <memory>
#include <string>

namespace vantrope {
class AccountParams;
class AuthInfo;
class Config;
} // namespace vantrope

namespace vantrope::internal {

// Accounts and credentials in the configuration: one "proxy_N" section per
// account (keys as the sign-in profiles write them, "reg_identity",
// "reg_proxy", …), "nat_policy_N" for its NAT policy, one "auth_info_N" per
// credential. Keys of an account section this file does not know are left alone.
class AccountStore {
public:
	static std::shared_ptr<AccountParams> readParams(const Config &config, const std::string &section);
	// Writes the known keys; other keys of the section stay as they are.
	static void writeParams(Config &config, const std::string &section, const std::string &natPolicySection,
	                        const AccountParams &params);

	// `passwordFromFile` tells whether the section still held a password in the clear.
	static std::shared_ptr<AuthInfo> readAuthInfo(const Config &config, const std::string &section,
	                                              bool &passwordFromFile);
	// Writes the digest, never a password, unless `keepPassword`: a password that
	// was in the file already and has no digest yet stays until it gets one.
	static void writeAuthInfo(Config &config, const std::string &section, const AuthInfo &info, bool keepPassword);

	// Section names, for an index.
	static std::string accountSection(int index) { return "proxy_" + std::to_string(index); }
	static std::string natPolicySection(int index) { return "nat_policy_" + std::to_string(index); }
	static std::string authInfoSection(int index) { return "auth_info_" + std::to_string(index); }
	// True for "proxy_<digits>" and the like.
	static bool isIndexedSection(const std::string &name, const std::string &prefix);
};

} // namespace vantrope::internal
