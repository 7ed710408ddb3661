#include "vantrope/AccountManagerServices.h"

#include "vantrope/AccountDevice.h"
#include "vantrope/ams/ServiceApi.h"

namespace vantrope {

using internal::ServiceApi;

AccountManagerServices::AccountManagerServices(std::shared_ptr<const internal::ServiceContext> context) :
    mContext(std::move(context)) {}

std::shared_ptr<AccountManagerServicesRequest> AccountManagerServices::make(Request::Type type,
                                                                            internal::ServiceCall call) const {
	return std::make_shared<Request>(type, std::move(call), mContext);
}

std::shared_ptr<AccountManagerServicesRequest>
AccountManagerServices::createGetAccountCreationRequestTokenRequest() const {
	return make(Request::Type::AccountCreationRequestToken, ServiceApi::requestToken());
}

std::shared_ptr<AccountManagerServicesRequest>
AccountManagerServices::createGetAccountCreationTokenFromRequestTokenRequest(const std::string &requestToken) const {
	return make(Request::Type::AccountCreationTokenFromAccountCreationRequestToken,
	            ServiceApi::creationToken(requestToken));
}

std::shared_ptr<AccountManagerServicesRequest>
AccountManagerServices::createNewAccountUsingTokenRequest(const std::string &username, const std::string &password,
                                                          const std::string &algorithm,
                                                          const std::string &token) const {
	return make(Request::Type::CreateAccountUsingToken,
	            ServiceApi::createAccount(username, password, algorithm, token));
}

std::shared_ptr<AccountManagerServicesRequest>
AccountManagerServices::createSendEmailLinkingCodeByEmailRequest(const std::shared_ptr<const Address> &identity,
                                                                 const std::string &email) const {
	return make(Request::Type::SendEmailLinkingCodeByEmail, ServiceApi::sendCode(identity, "email", email));
}

std::shared_ptr<AccountManagerServicesRequest>
AccountManagerServices::createSendPhoneNumberLinkingCodeBySmsRequest(const std::shared_ptr<const Address> &identity,
                                                                     const std::string &phoneNumber) const {
	return make(Request::Type::SendPhoneNumberLinkingCodeBySms, ServiceApi::sendCode(identity, "phone", phoneNumber));
}

std::shared_ptr<AccountManagerServicesRequest>
AccountManagerServices::createLinkEmailToAccountUsingCodeRequest(const std::shared_ptr<const Address> &identity,
                                                                 const std::string &code) const {
	return make(Request::Type::LinkEmailUsingCode, ServiceApi::link(identity, "email", code));
}

std::shared_ptr<AccountManagerServicesRequest>
AccountManagerServices::createLinkPhoneNumberToAccountUsingCodeRequest(const std::shared_ptr<const Address> &identity,
                                                                       const std::string &code) const {
	return make(Request::Type::LinkPhoneNumberUsingCode, ServiceApi::link(identity, "phone", code));
}

std::shared_ptr<AccountManagerServicesRequest>
AccountManagerServices::createGetDevicesListRequest(const std::shared_ptr<const Address> &identity) const {
	return make(Request::Type::GetDevicesList, ServiceApi::devices(identity));
}

std::shared_ptr<AccountManagerServicesRequest>
AccountManagerServices::createDeleteDeviceRequest(const std::shared_ptr<const Address> &identity,
                                                  const std::shared_ptr<const AccountDevice> &device) const {
	return make(Request::Type::DeleteDevice, ServiceApi::deleteDevice(identity, device ? device->getUuid() : ""));
}

} // namespace vantrope
