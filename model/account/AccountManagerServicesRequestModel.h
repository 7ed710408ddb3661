#pragma once

#include "base/abstract/AbstractObject.h"
#include "model/listener/Listener.h"
#include "vantrope/AccountManagerServicesRequest.h"

#include <list>
#include <memory>
#include <string>

namespace vantrope {
class AccountDevice;
class Dictionary;
} // namespace vantrope

// The listener of one account-manager request, in the SIP thread: each outcome
// the library reports becomes the signal of the same name, unchanged.
class AccountManagerServicesRequestModel
    : public Listener<vantrope::AccountManagerServicesRequest, vantrope::AccountManagerServicesRequestListener>,
      public vantrope::AccountManagerServicesRequestListener,
      public AbstractObject {
	Q_OBJECT
public:
	explicit AccountManagerServicesRequestModel(
	    const std::shared_ptr<vantrope::AccountManagerServicesRequest> &request);
	~AccountManagerServicesRequestModel() override;

	void submit();

	void onRequestSuccessful(const std::shared_ptr<const vantrope::AccountManagerServicesRequest> &request,
	                         const std::string &data) override;
	void onRequestError(const std::shared_ptr<const vantrope::AccountManagerServicesRequest> &request, int statusCode,
	                    const std::string &errorMessage,
	                    const std::shared_ptr<const vantrope::Dictionary> &parameterErrors) override;
	void onDevicesListFetched(const std::shared_ptr<const vantrope::AccountManagerServicesRequest> &request,
	                          const std::list<std::shared_ptr<vantrope::AccountDevice>> &devicesList) override;

signals:
	void requestSuccessfull(std::shared_ptr<const vantrope::AccountManagerServicesRequest> request, std::string data);
	void requestError(std::shared_ptr<const vantrope::AccountManagerServicesRequest> request, int statusCode,
	                  std::string errorMessage, std::shared_ptr<const vantrope::Dictionary> parameterErrors);
	void devicesListFetched(std::shared_ptr<const vantrope::AccountManagerServicesRequest> request,
	                        std::list<std::shared_ptr<vantrope::AccountDevice>> devicesList);

	DECLARE_ABSTRACT_OBJECT
};
