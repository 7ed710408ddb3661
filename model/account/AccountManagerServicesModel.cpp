#include "model/account/AccountManagerServicesModel.h"

#include "base/thread/Thread.h"
#include "base/thread/makeQObject_ptr.h"
#include "model/account/AccountManagerServicesRequestModel.h"
#include "vantrope/AccountDevice.h"
#include "vantrope/AccountManagerServices.h"
#include "vantrope/Address.h"

DEFINE_ABSTRACT_OBJECT(AccountManagerServicesModel)

AccountManagerServicesModel::AccountManagerServicesModel(
    const std::shared_ptr<vantrope::AccountManagerServices> &services) :
    mServices(services) {
	Thread::checkSipThread(getClassName());
}

AccountManagerServicesModel::~AccountManagerServicesModel() {
	Thread::checkSipThread("~" + getClassName());
	if (mRequest) mRequest->setSelf(nullptr);
}

void AccountManagerServicesModel::requestToken() {
	setRequestAndSubmit(mServices->createGetAccountCreationRequestTokenRequest());
}

void AccountManagerServicesModel::convertCreationRequestTokenIntoCreationToken(const std::string &requestToken) {
	setRequestAndSubmit(mServices->createGetAccountCreationTokenFromRequestTokenRequest(requestToken));
}

void AccountManagerServicesModel::createAccountUsingToken(const std::string &username, const std::string &password,
                                                          const std::string &token, const std::string &algorithm) {
	// The library takes the algorithm before the token.
	setRequestAndSubmit(mServices->createNewAccountUsingTokenRequest(username, password, algorithm, token));
}

void AccountManagerServicesModel::linkEmailByEmail(const std::shared_ptr<const vantrope::Address> &address,
                                                   const std::string &email) {
	setRequestAndSubmit(mServices->createSendEmailLinkingCodeByEmailRequest(address, email));
}

void AccountManagerServicesModel::linkPhoneNumberBySms(const std::shared_ptr<const vantrope::Address> &address,
                                                       const std::string &phoneNumber) {
	setRequestAndSubmit(mServices->createSendPhoneNumberLinkingCodeBySmsRequest(address, phoneNumber));
}

void AccountManagerServicesModel::linkEmailToAccountUsingCode(const std::shared_ptr<const vantrope::Address> &address,
                                                              const std::string &code) {
	setRequestAndSubmit(mServices->createLinkEmailToAccountUsingCodeRequest(address, code));
}

void AccountManagerServicesModel::linkPhoneNumberToAccountUsingCode(
    const std::shared_ptr<const vantrope::Address> &address, const std::string &code) {
	setRequestAndSubmit(mServices->createLinkPhoneNumberToAccountUsingCodeRequest(address, code));
}

void AccountManagerServicesModel::getDeviceList(const std::shared_ptr<const vantrope::Address> &identity) {
	setRequestAndSubmit(mServices->createGetDevicesListRequest(identity));
}

void AccountManagerServicesModel::deleteDevice(const std::shared_ptr<const vantrope::Address> &identity,
                                               const std::shared_ptr<vantrope::AccountDevice> &device) {
	setRequestAndSubmit(mServices->createDeleteDeviceRequest(identity, device));
}

void AccountManagerServicesModel::setRequestAndSubmit(
    const std::shared_ptr<vantrope::AccountManagerServicesRequest> &request) {
	if (mRequest) {
		disconnect(mRequest.get(), nullptr, this, nullptr);
		dropRequest();
	}
	mRequest = makeQObject_ptr<AccountManagerServicesRequestModel>(request);
	mRequest->setSelf(std::shared_ptr<vantrope::AccountManagerServicesRequestListener>(mRequest, mRequest.get()));
	connect(mRequest.get(), &AccountManagerServicesRequestModel::requestSuccessfull, this,
	        &AccountManagerServicesModel::requestSuccessfull);
	connect(mRequest.get(), &AccountManagerServicesRequestModel::requestError, this,
	        &AccountManagerServicesModel::onRequestError);
	connect(mRequest.get(), &AccountManagerServicesRequestModel::devicesListFetched, this,
	        &AccountManagerServicesModel::devicesListFetched);
	mRequest->submit();
}

void AccountManagerServicesModel::onRequestError(
    const std::shared_ptr<const vantrope::AccountManagerServicesRequest> &request, int statusCode,
    const std::string &errorMessage, const std::shared_ptr<const vantrope::Dictionary> &parameterErrors) {
	dropRequest();
	emit requestError(request, statusCode, errorMessage, parameterErrors);
}

void AccountManagerServicesModel::dropRequest() {
	if (!mRequest) return;
	mRequest->setSelf(nullptr);
	// Still running the callback that brought us here: its holder's deleter defers the deletion.
	mRequest.reset();
}
