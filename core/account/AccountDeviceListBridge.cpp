#include "core/account/AccountDeviceListBridge.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/account/AccountDeviceList.h"
#include "model/account/AccountDeviceModel.h"
#include "model/account/AccountManagerServicesModel.h"
#include "model/account/AccountModel.h"
#include "model/core/CoreModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountDevice.h"
#include "vantrope/AccountManagerServicesRequest.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"

using RequestType = vantrope::AccountManagerServicesRequest::Type;

// Its lines are the list's: they keep its name.
QString AccountDeviceListBridge::getClassName() const {
	return QStringLiteral("AccountDeviceList");
}

AccountDeviceListBridge::AccountDeviceListBridge(Road road) : Bridge(std::move(road)) {}

AccountDeviceListBridge::~AccountDeviceListBridge() = default;

void AccountDeviceListBridge::createServicesModel() {
	auto core = CoreModel::getInstance()->getCore();
	if (!core) return;
	mServicesModel = makeQObject_ptr<AccountManagerServicesModel>(core->createAccountManagerServices());
	toCore([model = mServicesModel](AccountDeviceList &list) { list.connectServicesModel(model); });
}

std::shared_ptr<const vantrope::Address>
AccountDeviceListBridge::identityOf(const std::shared_ptr<AccountModel> &account) {
	const auto sipAccount = account ? account->getAccount() : nullptr;
	const auto params = sipAccount ? sipAccount->getParams() : nullptr;
	return params ? params->getIdentityAddress() : nullptr;
}

void AccountDeviceListBridge::requestDevicesInModel(const std::shared_ptr<AccountModel> &account) {
	const auto identity = identityOf(account);
	if (!identity || !mServicesModel) return;
	qCDebug(lcAccount).noquote() << log("request devices for address")
	                             << StringConversion::cppStringToQString(identity->asStringUriOnly());
	mRequestedAccount = account;
	mServicesModel->getDeviceList(identity);
}

void AccountDeviceListBridge::deleteDeviceInModel(const std::shared_ptr<AccountModel> &account,
                                                  const std::shared_ptr<AccountDeviceModel> &device) {
	const auto identity = identityOf(account);
	if (!identity || !mServicesModel) return;
	qCDebug(lcAccount).noquote() << log("delete device")
	                             << StringConversion::cppStringToQString(device->getDevice()->getName()) << "of address"
	                             << StringConversion::cppStringToQString(identity->asStringUriOnly());
	mRequestedAccount = account;
	mServicesModel->deleteDevice(identity, device->getDevice());
}

template <class Job> void AccountDeviceListBridge::postForRequestedAccount(Job job) {
	toCore([requested = mRequestedAccount, job = std::move(job)](AccountDeviceList &list) mutable {
		if (!list.showsAccount(requested.lock())) {
			qCDebug(lcAccount).noquote() << list.log("Dropping an answer for another account");
			return;
		}
		job(list);
	});
}

void AccountDeviceListBridge::onDevicesListFetched(
    const Request &request, const std::list<std::shared_ptr<vantrope::AccountDevice>> &devicesList) {
	if (request->getType() != RequestType::GetDevicesList) return;
	postForRequestedAccount([devices = AccountDeviceList::buildDevices(devicesList)](AccountDeviceList &list) {
		list.setDevices(devices);
	});
}

void AccountDeviceListBridge::onRequestSuccessfull(const Request &request, const std::string &) {
	// A device list comes through onDevicesListFetched.
	if (request->getType() == RequestType::DeleteDevice)
		postForRequestedAccount([](AccountDeviceList &list) { list.refreshDevices(); });
}

void AccountDeviceListBridge::onRequestError(const Request &request, int, const std::string &errorMessage,
                                             const std::shared_ptr<const vantrope::Dictionary> &) {
	qCDebug(lcAccount).noquote() << "REQUEST ERROR" << StringConversion::cppStringToQString(errorMessage) << "/"
	                             << int(request->getType());
	const QString message = StringConversion::cppStringToQString(errorMessage);
	const bool devicesList = request->getType() == RequestType::GetDevicesList;
	postForRequestedAccount(
	    [message, devicesList](AccountDeviceList &list) { list.reportRequestError(message, devicesList); });
}
