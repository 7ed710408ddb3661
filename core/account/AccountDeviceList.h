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

class AccountDeviceModel;
class AccountManagerServicesModel;
class CoreModel;
template <class A, class B> class SafeConnection;
namespace vantrope {
class AccountDevice;
class AccountManagerServicesRequest;
class Address;
class Dictionary;
} // namespace vantrope

// The devices the account-manager service has registered for one account, in
// the GUI thread. The requests go through a services model of the list's own
// in the SIP thread. Every request carries the account it was made for, and an
// answer for an account the list no longer shows is dropped.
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
	// SIP thread.
	QList<QSharedPointer<AccountDeviceCore>>
	buildDevices(const std::list<std::shared_ptr<vantrope::AccountDevice>> &devices);
	bool isReady() const { return mReady; }
	// Set once ready; used in the SIP thread only.
	const std::shared_ptr<AccountManagerServicesModel> &getServicesModel() const { return mServicesModel; }

	// A new handle over the row's device on every call.
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
	void componentReady();
	void devicesSet();
	void requestError(QString errorMessage = QString());

private:
	using Request = std::shared_ptr<const vantrope::AccountManagerServicesRequest>;

	// SIP thread.
	void createServicesModel();
	void requestDevicesInModel(const QSharedPointer<AccountCore> &account);
	void deleteDeviceInModel(const QSharedPointer<AccountCore> &account,
	                         const std::shared_ptr<AccountDeviceModel> &device);
	void onDevicesListFetched(const Request &request,
	                          const std::list<std::shared_ptr<vantrope::AccountDevice>> &devicesList);
	void onRequestSuccessfull(const Request &request);
	void onRequestError(const Request &request, const std::string &errorMessage);
	// Runs `job` in the GUI thread when the account the current request was made for is still the list's.
	template <class Job> void postForRequestedAccount(Job job);
	static std::shared_ptr<const vantrope::Address> identityOf(const QSharedPointer<AccountCore> &account);

	// GUI thread.
	void connectServicesModel(const std::shared_ptr<AccountManagerServicesModel> &model);
	void postDevicesRequest();
	void postDeletion(QPointer<AccountDeviceCore> device);

	HandleCache<AccountDeviceCore, AccountDeviceGui> mHandles;

	QSharedPointer<AccountCore> mAccount;
	std::shared_ptr<AccountManagerServicesModel> mServicesModel;
	QSharedPointer<SafeConnection<AccountDeviceList, AccountManagerServicesModel>> mServicesConnection;
	QSharedPointer<SafeConnection<AccountDeviceList, CoreModel>> mCoreConnection;
	bool mReady = false;
	QWeakPointer<AccountDeviceList> mSelf;
	// SIP thread: the account of the request the services model holds.
	QWeakPointer<AccountCore> mRequestedAccount;

	DECLARE_ABSTRACT_OBJECT
};
