#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"

#include <list>
#include <memory>
#include <string>

namespace vantrope {
class AccountDevice;
class AccountManagerServicesRequest;
class Address;
class Dictionary;
} // namespace vantrope
class AccountDeviceList;
class AccountDeviceModel;
class AccountManagerServicesModel;
class AccountModel;
class CoreModel;

// The device list's SIP-thread half: it makes the services model and keeps it, sends it the
// requests for the account they were made for, and hands the answers for that account to the list.
class AccountDeviceListBridge : public Bridge<AccountDeviceList, CoreModel>, public AbstractObject {
public:
	using Request = std::shared_ptr<const vantrope::AccountManagerServicesRequest>;
	explicit AccountDeviceListBridge(Road road);
	~AccountDeviceListBridge() override;

	void createServicesModel();
	// `account` is the model of the account the request is made for.
	void requestDevicesInModel(const std::shared_ptr<AccountModel> &account);
	void deleteDeviceInModel(const std::shared_ptr<AccountModel> &account,
	                         const std::shared_ptr<AccountDeviceModel> &device);

	// The services model's answers.
	void onDevicesListFetched(const Request &request,
	                          const std::list<std::shared_ptr<vantrope::AccountDevice>> &devicesList);
	void onRequestSuccessfull(const Request &request, const std::string &data);
	void onRequestError(const Request &request, int statusCode, const std::string &errorMessage,
	                    const std::shared_ptr<const vantrope::Dictionary> &parameterErrors);

private:
	// Runs `job` on the list when the account the current request was made for is still the one it shows.
	template <class Job> void postForRequestedAccount(Job job);
	static std::shared_ptr<const vantrope::Address> identityOf(const std::shared_ptr<AccountModel> &account);

	std::shared_ptr<AccountManagerServicesModel> mServicesModel;
	// The account of the request the services model holds.
	std::weak_ptr<AccountModel> mRequestedAccount;

	DECLARE_ABSTRACT_OBJECT
};
