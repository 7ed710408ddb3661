#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>
#include <list>
#include <memory>
#include <string>

class AccountManagerServicesRequestModel;
namespace vantrope {
class AccountDevice;
class AccountManagerServices;
class AccountManagerServicesRequest;
class Address;
class Dictionary;
} // namespace vantrope

// The provider's account-manager service, one request at a time, in the SIP
// thread. A new request abandons the one under way: its late outcome reaches
// nobody. A failed request is dropped before its error goes out, so a receiver
// may start the next one from its handler.
class AccountManagerServicesModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit AccountManagerServicesModel(const std::shared_ptr<vantrope::AccountManagerServices> &services);
	~AccountManagerServicesModel() override;

	void requestToken();
	void convertCreationRequestTokenIntoCreationToken(const std::string &requestToken);
	void createAccountUsingToken(const std::string &username, const std::string &password, const std::string &token,
	                             const std::string &algorithm);
	void linkEmailByEmail(const std::shared_ptr<const vantrope::Address> &address, const std::string &email);
	void linkPhoneNumberBySms(const std::shared_ptr<const vantrope::Address> &address, const std::string &phoneNumber);
	void linkEmailToAccountUsingCode(const std::shared_ptr<const vantrope::Address> &address, const std::string &code);
	void linkPhoneNumberToAccountUsingCode(const std::shared_ptr<const vantrope::Address> &address,
	                                       const std::string &code);
	void getDeviceList(const std::shared_ptr<const vantrope::Address> &identity);
	void deleteDevice(const std::shared_ptr<const vantrope::Address> &identity,
	                  const std::shared_ptr<vantrope::AccountDevice> &device);

	void setRequestAndSubmit(const std::shared_ptr<vantrope::AccountManagerServicesRequest> &request);

signals:
	void requestSuccessfull(std::shared_ptr<const vantrope::AccountManagerServicesRequest> request, std::string data);
	void requestError(std::shared_ptr<const vantrope::AccountManagerServicesRequest> request, int statusCode,
	                  std::string errorMessage, std::shared_ptr<const vantrope::Dictionary> parameterErrors);
	void devicesListFetched(std::shared_ptr<const vantrope::AccountManagerServicesRequest> request,
	                        std::list<std::shared_ptr<vantrope::AccountDevice>> devicesList);

private:
	void onRequestError(const std::shared_ptr<const vantrope::AccountManagerServicesRequest> &request, int statusCode,
	                    const std::string &errorMessage,
	                    const std::shared_ptr<const vantrope::Dictionary> &parameterErrors);
	// Detaches the current request from its listener and this model, and forgets it.
	void dropRequest();

	const std::shared_ptr<vantrope::AccountManagerServices> mServices;
	// While registered, the request's listener list shares its ownership: every
	// path unregisters it before letting go.
	std::shared_ptr<AccountManagerServicesRequestModel> mRequest;

	DECLARE_ABSTRACT_OBJECT
};
