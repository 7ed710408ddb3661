#include "core/account/AccountDeviceList.h"

#include "base/LogCategories.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/account/AccountDeviceListBridge.h"
#include "model/account/AccountManagerServicesModel.h"
#include "model/account/AccountModel.h"
#include "model/core/CoreModel.h"
#include "vantrope/AccountDevice.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(AccountDeviceList)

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
	if (mServicesConnection) mServicesConnection->invalidate();
	mBridge.reset();
	mCoreConnection.reset();
	mServicesConnection.reset();
	mServicesModel.reset();
	mAccount.reset();
}

void AccountDeviceList::setSelf(QSharedPointer<AccountDeviceList> me) {
	mSelf = me;
	mCoreConnection = SafeConnection<AccountDeviceList, CoreModel>::create(me, CoreModel::getInstance());
	mBridge = makeBridge<AccountDeviceListBridge>(mCoreConnection.toWeakRef());
	toBridge(mCoreConnection, mBridge, [](AccountDeviceListBridge &bridge) { bridge.createServicesModel(); });
}

// The services model is made in the SIP thread, then joined to the list here.
void AccountDeviceList::connectServicesModel(const std::shared_ptr<AccountManagerServicesModel> &model) {
	mServicesModel = model;
	mServicesConnection =
	    SafeConnection<AccountDeviceList, AccountManagerServicesModel>::create(mSelf.toStrongRef(), model);
	// The answers are the bridge's, in the SIP thread.
	mServicesConnection->connectModelSignal(&AccountManagerServicesModel::requestSuccessfull,
	                                        onBridge(mBridge, &AccountDeviceListBridge::onRequestSuccessfull));
	mServicesConnection->connectModelSignal(&AccountManagerServicesModel::requestError,
	                                        onBridge(mBridge, &AccountDeviceListBridge::onRequestError));
	mServicesConnection->connectModelSignal(&AccountManagerServicesModel::devicesListFetched,
	                                        onBridge(mBridge, &AccountDeviceListBridge::onDevicesListFetched));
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
		toBridge(mServicesConnection, mBridge,
		         [account = mAccount->accountModelRef()](AccountDeviceListBridge &bridge) {
			         bridge.requestDevicesInModel(account);
		         });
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
		toBridge(mServicesConnection, mBridge,
		         [account = mAccount ? mAccount->accountModelRef() : nullptr, model = row->getModel()](
		             AccountDeviceListBridge &bridge) { bridge.deleteDeviceInModel(account, model); });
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

bool AccountDeviceList::showsAccount(const std::shared_ptr<AccountModel> &account) const {
	return account == (mAccount ? mAccount->accountModelRef() : nullptr);
}

void AccountDeviceList::reportRequestError(const QString &message, bool devicesList) {
	emit requestError(devicesList ? tr("manage_account_no_device_found_error_message").arg(message) : message);
}

//--------------------------------------------------------------------------------------------------
// SIP thread

QList<QSharedPointer<AccountDeviceCore>>
AccountDeviceList::buildDevices(const std::list<std::shared_ptr<vantrope::AccountDevice>> &devices) {
	Thread::checkSipThread(QStringLiteral("[AccountDeviceList]: %1").arg(Q_FUNC_INFO));
	QList<QSharedPointer<AccountDeviceCore>> built;
	for (const auto &device : devices)
		built << AccountDeviceCore::create(device);
	return built;
}
