#include "core/account/AccountDeviceList.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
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

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(AccountDeviceList)

using RequestType = vantrope::AccountManagerServicesRequest::Type;

QSharedPointer<AccountDeviceList> AccountDeviceList::create() {
	QSharedPointer<AccountDeviceList> list(new AccountDeviceList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	list->setSelf(list);
	return list;
}

AccountDeviceList::AccountDeviceList() : ListProxy(nullptr) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	mHandles.follow(this);
}

AccountDeviceList::~AccountDeviceList() {
	mCoreConnection.reset();
	mServicesConnection.reset();
	mServicesModel.reset();
	mAccount.reset();
}

void AccountDeviceList::setSelf(QSharedPointer<AccountDeviceList> me) {
	mSelf = me;
	mCoreConnection = SafeConnection<AccountDeviceList, CoreModel>::create(me, CoreModel::getInstance());
	mCoreConnection->postToModel([this]() { createServicesModel(); });
}

//--------------------------------------------------------------------------------------------------
// Set-up: the services model is made in the SIP thread, then joined to the list here.

void AccountDeviceList::createServicesModel() {
	auto core = CoreModel::getInstance()->getCore();
	if (!core) return;
	auto model = makeQObject_ptr<AccountManagerServicesModel>(core->createAccountManagerServices());
	mCoreConnection->postToCore([this, model]() { connectServicesModel(model); });
}

void AccountDeviceList::connectServicesModel(const std::shared_ptr<AccountManagerServicesModel> &model) {
	mServicesModel = model;
	mServicesConnection =
	    SafeConnection<AccountDeviceList, AccountManagerServicesModel>::create(mSelf.toStrongRef(), model);
	// The handlers run in the SIP thread while the list may be going away: each
	// one locks both ends through the connection, held weakly, before it starts.
	QWeakPointer<SafeConnection<AccountDeviceList, AccountManagerServicesModel>> weak = mServicesConnection;
	const auto locked = [weak](auto job) {
		if (auto connection = weak.toStrongRef()) connection->postToModel(std::move(job));
	};
	mServicesConnection->connectModelSignal(&AccountManagerServicesModel::requestSuccessfull,
	                                        [this, locked](const Request &request, const std::string &) {
		                                        locked([this, request]() { onRequestSuccessfull(request); });
	                                        });
	mServicesConnection->connectModelSignal(&AccountManagerServicesModel::requestError,
	                                        [this, locked](const Request &request, int, const std::string &message,
	                                                       const std::shared_ptr<const vantrope::Dictionary> &) {
		                                        locked(
		                                            [this, request, message]() { onRequestError(request, message); });
	                                        });
	mServicesConnection->connectModelSignal(
	    &AccountManagerServicesModel::devicesListFetched,
	    [this, locked](const Request &request, const std::list<std::shared_ptr<vantrope::AccountDevice>> &devices) {
		    locked([this, request, devices]() { onDevicesListFetched(request, devices); });
	    });
	mReady = true;
	emit componentReady();
}

//--------------------------------------------------------------------------------------------------
// GUI thread

void AccountDeviceList::setAccount(const QSharedPointer<AccountCore> &account) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	if (account == mAccount) return;
	mAccount = account;
	qCDebug(lcAccount).noquote() << log("Set account model") << mAccount.get();
	if (mAccount) refreshDevices();
}

void AccountDeviceList::refreshDevices() {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	resetData();
	if (!mAccount) return;
	if (mReady)
		postDevicesRequest();
	else
		connect(this, &AccountDeviceList::componentReady, this, &AccountDeviceList::postDevicesRequest,
		        Qt::SingleShotConnection);
}

void AccountDeviceList::postDevicesRequest() {
	// The account as it is now travels with the request, whatever the list shows meanwhile.
	if (mServicesConnection && mAccount)
		mServicesConnection->postToModel([this, account = mAccount]() { requestDevicesInModel(account); });
}

void AccountDeviceList::deleteDevice(AccountDeviceGui *device) {
	QPointer<AccountDeviceCore> core = device ? device->getCore() : nullptr;
	if (mReady)
		postDeletion(core);
	else
		connect(
		    this, &AccountDeviceList::componentReady, this, [this, core]() { postDeletion(core); },
		    Qt::SingleShotConnection);
}

void AccountDeviceList::postDeletion(QPointer<AccountDeviceCore> device) {
	// Only a device listed here is known to be the shown account's.
	auto row = qSharedPointerObjectCast<AccountDeviceCore>(findItem(device.data()));
	if (!row || !row->getModel()) {
		qCWarning(lcAccount).noquote() << log("Not deleting a device this list does not show");
		return;
	}
	if (mServicesConnection)
		mServicesConnection->postToModel(
		    [this, account = mAccount, model = row->getModel()]() { deleteDeviceInModel(account, model); });
}

void AccountDeviceList::setDevices(QList<QSharedPointer<AccountDeviceCore>> devices) {
	Thread::checkMainThread(log(Q_FUNC_INFO));
	QList<QSharedPointer<QObject>> rows;
	rows.reserve(devices.size());
	for (const auto &device : devices)
		rows << device;
	appendItems(rows);
	qCDebug(lcAccount).noquote() << log(QString("Add %1 devices").arg(devices.size()));
	emit devicesSet();
}

QVariant AccountDeviceList::data(const QModelIndex &index, int role) const {
	if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= rowCount() || role != 0)
		return QVariant();
	auto device = qSharedPointerObjectCast<AccountDeviceCore>(mList.at(index.row()));
	return device ? QVariant::fromValue(mHandles.get(device)) : QVariant();
}

//--------------------------------------------------------------------------------------------------
// SIP thread

std::shared_ptr<const vantrope::Address> AccountDeviceList::identityOf(const QSharedPointer<AccountCore> &account) {
	const std::shared_ptr<AccountModel> model = account ? account->accountModelRef() : nullptr;
	const auto sipAccount = model ? model->getAccount() : nullptr;
	const auto params = sipAccount ? sipAccount->getParams() : nullptr;
	return params ? params->getIdentityAddress() : nullptr;
}

void AccountDeviceList::requestDevicesInModel(const QSharedPointer<AccountCore> &account) {
	const auto identity = identityOf(account);
	if (!identity) return;
	qCDebug(lcAccount).noquote() << log("request devices for address")
	                             << StringConversion::cppStringToQString(identity->asStringUriOnly());
	mRequestedAccount = account;
	mServicesModel->getDeviceList(identity);
}

void AccountDeviceList::deleteDeviceInModel(const QSharedPointer<AccountCore> &account,
                                            const std::shared_ptr<AccountDeviceModel> &device) {
	const auto identity = identityOf(account);
	if (!identity) return;
	qCDebug(lcAccount).noquote() << log("delete device")
	                             << StringConversion::cppStringToQString(device->getDevice()->getName()) << "of address"
	                             << StringConversion::cppStringToQString(identity->asStringUriOnly());
	mRequestedAccount = account;
	mServicesModel->deleteDevice(identity, device->getDevice());
}

QList<QSharedPointer<AccountDeviceCore>>
AccountDeviceList::buildDevices(const std::list<std::shared_ptr<vantrope::AccountDevice>> &devices) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	QList<QSharedPointer<AccountDeviceCore>> built;
	for (const auto &device : devices)
		built << AccountDeviceCore::create(device);
	return built;
}

template <class Job> void AccountDeviceList::postForRequestedAccount(Job job) {
	mServicesConnection->postToCore([this, requested = mRequestedAccount, job = std::move(job)]() mutable {
		if (requested.toStrongRef() != mAccount) {
			qCDebug(lcAccount).noquote() << log("Dropping an answer for another account");
			return;
		}
		job();
	});
}

void AccountDeviceList::onDevicesListFetched(const Request &request,
                                             const std::list<std::shared_ptr<vantrope::AccountDevice>> &devicesList) {
	if (request->getType() != RequestType::GetDevicesList) return;
	postForRequestedAccount([this, devices = buildDevices(devicesList)]() { setDevices(devices); });
}

void AccountDeviceList::onRequestSuccessfull(const Request &request) {
	// A device list comes through onDevicesListFetched.
	if (request->getType() == RequestType::DeleteDevice) postForRequestedAccount([this]() { refreshDevices(); });
}

void AccountDeviceList::onRequestError(const Request &request, const std::string &errorMessage) {
	qCDebug(lcAccount).noquote() << "REQUEST ERROR" << StringConversion::cppStringToQString(errorMessage) << "/"
	                             << int(request->getType());
	QString message = StringConversion::cppStringToQString(errorMessage);
	if (request->getType() == RequestType::GetDevicesList)
		message = tr("manage_account_no_device_found_error_message").arg(message);
	postForRequestedAccount([this, message]() { emit requestError(message); });
}
