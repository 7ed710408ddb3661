#pragma once

#include <memory>
#include <string>

#include "vantrope/AccountManagerServicesRequest.h"
#include "vantrope/Types.h"

namespace vantrope {

// Builds requests to the provider's account-manager web service, whose HTTPS
// address is the configuration's "account_creator"/"url" (answers wait at most
// "account_creator"/"request_timeout_ms", 30 s by default). The protocol is
// described in ams/ServiceApi.h. Requests about an account (linking, devices)
// answer the service's digest challenge with the core's credentials for that
// account's identity: the password never travels in clear.
//
// What a success carries in `data`: AccountCreationRequestToken, the address the
// user opens in a browser, ending in "/" and the request token;
// AccountCreationTokenFromAccountCreationRequestToken, the account-creation token
// (until the browser step is done it fails without parameter errors, so callers
// poll); CreateAccountUsingToken, the new account's SIP address; the others
// nothing, GetDevicesList answering through onDevicesListFetched instead.
class AccountManagerServices {
public:
	using Request = AccountManagerServicesRequest;

	// Use Core::createAccountManagerServices.
	explicit AccountManagerServices(std::shared_ptr<const internal::ServiceContext> context);

	std::shared_ptr<Request> createGetAccountCreationRequestTokenRequest() const;
	std::shared_ptr<Request>
	createGetAccountCreationTokenFromRequestTokenRequest(const std::string &requestToken) const;
	// `algorithm`: the digest algorithm of the account's stored credentials, "MD5" or "SHA-256".
	std::shared_ptr<Request> createNewAccountUsingTokenRequest(const std::string &username, const std::string &password,
	                                                           const std::string &algorithm,
	                                                           const std::string &token) const;
	std::shared_ptr<Request> createSendEmailLinkingCodeByEmailRequest(const std::shared_ptr<const Address> &identity,
	                                                                  const std::string &email) const;
	std::shared_ptr<Request>
	createSendPhoneNumberLinkingCodeBySmsRequest(const std::shared_ptr<const Address> &identity,
	                                             const std::string &phoneNumber) const;
	std::shared_ptr<Request> createLinkEmailToAccountUsingCodeRequest(const std::shared_ptr<const Address> &identity,
	                                                                  const std::string &code) const;
	std::shared_ptr<Request>
	createLinkPhoneNumberToAccountUsingCodeRequest(const std::shared_ptr<const Address> &identity,
	                                               const std::string &code) const;
	std::shared_ptr<Request> createGetDevicesListRequest(const std::shared_ptr<const Address> &identity) const;
	std::shared_ptr<Request> createDeleteDeviceRequest(const std::shared_ptr<const Address> &identity,
	                                                   const std::shared_ptr<const AccountDevice> &device) const;

private:
	std::shared_ptr<Request> make(Request::Type type, internal::ServiceCall call) const;

	std::shared_ptr<const internal::ServiceContext> mContext;
};

} // namespace vantrope
