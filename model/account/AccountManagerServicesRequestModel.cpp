#include "model/account/AccountManagerServicesRequestModel.h"

#include "base/thread/Thread.h"

DEFINE_ABSTRACT_OBJECT(AccountManagerServicesRequestModel)

AccountManagerServicesRequestModel::AccountManagerServicesRequestModel(
    const std::shared_ptr<vantrope::AccountManagerServicesRequest> &request) :
    Listener<vantrope::AccountManagerServicesRequest, vantrope::AccountManagerServicesRequestListener>(request) {
	Thread::checkSipThread(getClassName());
}

AccountManagerServicesRequestModel::~AccountManagerServicesRequestModel() {
	Thread::checkSipThread("~" + getClassName());
}

void AccountManagerServicesRequestModel::submit() {
	mMonitor->submit();
}

void AccountManagerServicesRequestModel::onRequestSuccessful(
    const std::shared_ptr<const vantrope::AccountManagerServicesRequest> &request, const std::string &data) {
	emit requestSuccessfull(request, data);
}

void AccountManagerServicesRequestModel::onRequestError(
    const std::shared_ptr<const vantrope::AccountManagerServicesRequest> &request, int statusCode,
    const std::string &errorMessage, const std::shared_ptr<const vantrope::Dictionary> &parameterErrors) {
	emit requestError(request, statusCode, errorMessage, parameterErrors);
}

void AccountManagerServicesRequestModel::onDevicesListFetched(
    const std::shared_ptr<const vantrope::AccountManagerServicesRequest> &request,
    const std::list<std::shared_ptr<vantrope::AccountDevice>> &devicesList) {
	emit devicesListFetched(request, devicesList);
}
