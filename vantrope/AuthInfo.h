#pragma once

#include <memory>
#include <string>

#include "vantrope/Types.h"

namespace vantrope {

namespace internal {
struct AuthInfoAccess;
}

// Credentials for one user. The password itself stays in memory: the
// configuration keeps only its digest (HA1) once the realm is known.
class AuthInfo {
public:
	AuthInfo(const std::string &username, const std::string &userid, const std::string &password,
	         const std::string &ha1, const std::string &realm, const std::string &domain);

	std::shared_ptr<AuthInfo> clone() const { return std::make_shared<AuthInfo>(*this); }

	std::string getUsername() const { return mUsername; }
	void setUsername(const std::string &username) { mUsername = username; }
	// The name used to authenticate, when it differs from the user name.
	std::string getUserid() const { return mUserid; }
	void setUserid(const std::string &userid) { mUserid = userid; }
	void setPassword(const std::string &password);
	std::string getHa1() const { return mHa1; }
	void setHa1(const std::string &ha1) { mHa1 = ha1; }
	std::string getRealm() const { return mRealm; }
	void setRealm(const std::string &realm) { mRealm = realm; }
	std::string getDomain() const { return mDomain; }
	void setDomain(const std::string &domain) { mDomain = domain; }
	// The digest algorithm of the HA1: "MD5" or "SHA-256".
	std::string getAlgorithm() const { return mAlgorithm; }
	void setAlgorithm(const std::string &algorithm) { mAlgorithm = algorithm; }

	// OpenID Connect.
	std::string getAuthorizationServer() const { return mAuthorizationServer; }
	void setAuthorizationServer(const std::string &server) { mAuthorizationServer = server; }
	std::string getClientId() const { return mClientId; }
	void setClientId(const std::string &clientId) { mClientId = clientId; }
	std::string getClientSecret() const { return mClientSecret; }
	void setClientSecret(const std::string &clientSecret) { mClientSecret = clientSecret; }
	std::string getTokenEndpointUri() const { return mTokenEndpointUri; }
	void setTokenEndpointUri(const std::string &uri) { mTokenEndpointUri = uri; }
	std::shared_ptr<const BearerToken> getAccessToken() const { return mAccessToken; }
	void setAccessToken(const std::shared_ptr<const BearerToken> &token) { mAccessToken = token; }
	std::shared_ptr<const BearerToken> getRefreshToken() const { return mRefreshToken; }
	void setRefreshToken(const std::shared_ptr<const BearerToken> &token) { mRefreshToken = token; }

	// The same credentials, whatever the hash algorithm: user, auth id, realm, domain and server.
	bool isEqualButAlgorithms(const std::shared_ptr<const AuthInfo> &other) const;

private:
	friend struct internal::AuthInfoAccess;

	std::string mUsername;
	std::string mUserid;
	std::string mPassword;
	std::string mHa1;
	std::string mRealm;
	std::string mDomain;
	std::string mAlgorithm;
	std::string mAuthorizationServer;
	std::string mClientId;
	std::string mClientSecret;
	std::string mTokenEndpointUri;
	std::shared_ptr<const BearerToken> mAccessToken;
	std::shared_ptr<const BearerToken> mRefreshToken;
};

} // namespace vantrope
