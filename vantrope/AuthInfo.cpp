/*
 * Holds the credential rules that go beyond plain accessors: how password and digest relate, and
 * when two entries are the same.
 */
#include "vantrope/AuthInfo.h"

#include "vantrope/internal/AuthInfoAccess.h"

namespace vantrope {

AuthInfo::AuthInfo(const std::string &username, const std::string &userid, const std::string &password,
                   const std::string &ha1, const std::string &realm, const std::string &domain) :
    mUsername(username),
    mUserid(userid), mPassword(password), mHa1(ha1), mRealm(realm), mDomain(domain) {
	// A digest given without a password is taken as MD5; otherwise the algorithm starts empty.
	if (!mHa1.empty() && mPassword.empty()) mAlgorithm = "MD5";
}

void AuthInfo::setPassword(const std::string &password) {
	mPassword = password;
	// A digest of the old password would now be wrong.
	if (!password.empty()) mHa1.clear();
}

// Password, digest and tokens are not compared, so renewed secrets still match.
bool AuthInfo::isEqualButAlgorithms(const std::shared_ptr<const AuthInfo> &other) const {
	return other && mUsername == other->mUsername && mUserid == other->mUserid && mRealm == other->mRealm &&
	       mDomain == other->mDomain && mAuthorizationServer == other->mAuthorizationServer &&
	       mClientId == other->mClientId;
}

} // namespace vantrope
