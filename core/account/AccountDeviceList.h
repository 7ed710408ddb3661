#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/HandleCache.h"
#include "base/proxy/ListProxy.h"
#include "core/account/AccountCore.h"
#include "core/account/AccountDeviceCore.h"
#include "core/account/AccountDeviceGui.h"

#include <QPointer>
#include <QSharedPointer>
#include <list>
#include <memory>
#include <string>

class AccountDeviceListBridge;
class AccountManagerServicesModel;
class AccountModel;
class CoreModel;
template <class A, class B> class SafeConnection;
namespace vantrope {
class AccountDevice;
} // namespace vantrope

// The devices the account-manager service has registered for one account, in
// the GUI thread. The requests go through a services model of the list's own,
// which its bridge (AccountDeviceListBridge) keeps in the SIP thread. Every
// request carries the account it was made for, and an answer for an account
// the list no longer shows is dropped.
class AccountDeviceList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<AccountDeviceList> create();
	AccountDeviceList();
	~AccountDeviceList() override;
	void setSelf(QSharedPointer<AccountDeviceList> me);

	QSharedPointer<AccountCore> getAccount() const { return mAccount; }
	void setAccount(const QSharedPointer<AccountCore> &account);
	// Empties the rows and asks for the account's devices again.
	void refreshDevices();
	// Asks the service to delete a device shown in this list.
	void deleteDevice(AccountDeviceGui *device);
	void setDevices(QList<QSharedPointer<AccountDeviceCore>> devices);
	// SIP thread: one device object per library device.
	static QList<QSharedPointer<AccountDeviceCore>>
	buildDevices(const std::list<std::shared_ptr<vantrope::AccountDevice>> &devices);
	bool isReady() const { return mReady; }
	// Set once ready; its calls belong to the SIP thread.
	const std::shared_ptr<AccountManagerServicesModel> &getServicesModel() const { return mServicesModel; }

	// What the bridge's jobs hand over, in this thread.
	// The services model, made in the SIP thread: the list is ready.
	void connectServicesModel(const std::shared_ptr<AccountManagerServicesModel> &model);
	// Whether `account` (its model) is the account the list shows.
	bool showsAccount(const std::shared_ptr<AccountModel> &account) const;
	// A refused request; a refused device list says so.
	void reportRequestError(const QString &message, bool devicesList);

	// A new handle over the row's device on every call.
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
	void componentReady();
	void devicesSet();
	void requestError(QString errorMessage = QString());

private:
	void postDevicesRequest();
	void postDeletion(QPointer<AccountDeviceCore> device);

	HandleCache<AccountDeviceCore, AccountDeviceGui> mHandles;

	QSharedPointer<AccountCore> mAccount;
	std::shared_ptr<AccountManagerServicesModel> mServicesModel;
	QSharedPointer<SafeConnection<AccountDeviceList, AccountManagerServicesModel>> mServicesConnection;
	QSharedPointer<SafeConnection<AccountDeviceList, CoreModel>> mCoreConnection;
	std::shared_ptr<AccountDeviceListBridge> mBridge;
	bool mReady = false;
	QWeakPointer<AccountDeviceList> mSelf;

	DECLARE_ABSTRACT_OBJECT
};
