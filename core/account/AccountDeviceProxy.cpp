#include "core/account/AccountDeviceProxy.h"

DEFINE_ABSTRACT_OBJECT(AccountDeviceProxy)

AccountDeviceProxy::AccountDeviceProxy(QObject *parent) : LimitProxy(parent) {
	mDeviceList = AccountDeviceList::create();
	connect(this, &QAbstractProxyModel::sourceModelChanged, this, &AccountDeviceProxy::connectDeviceList);
	// Its Qt parent is the list: it goes with it.
	setSourceProxy(new SortFilterList(mDeviceList.get(), Qt::DescendingOrder));
}

AccountDeviceProxy::~AccountDeviceProxy() = default;

void AccountDeviceProxy::connectDeviceList() {
	auto *proxy = dynamic_cast<SortFilterProxy *>(sourceModel());
	auto *list = proxy ? qobject_cast<AccountDeviceList *>(proxy->sourceModel()) : nullptr;
	if (!list) return;
	connect(list, &AccountDeviceList::devicesSet, this, &AccountDeviceProxy::devicesSet);
	connect(list, &AccountDeviceList::requestError, this, &AccountDeviceProxy::requestError);
}

AccountGui *AccountDeviceProxy::getAccount() const {
	auto account = mDeviceList->getAccount();
	return mAccountHandle.get(account);
}

void AccountDeviceProxy::setAccount(AccountGui *account) {
	const auto core = account ? account->getSharedCore() : nullptr;
	if (core == mDeviceList->getAccount()) return;
	mAccountHandle.clear();
	mDeviceList->setAccount(core);
	emit accountChanged();
}

void AccountDeviceProxy::setQmlName(const QString &name) {
	if (name == mQmlName) return;
	mQmlName = name;
	emit qmlNameChanged();
}

void AccountDeviceProxy::deleteDevice(AccountDeviceGui *device) {
	mDeviceList->deleteDevice(device);
}

QString AccountDeviceProxy::logFormat() const {
	return logFormatNamed(mQmlName);
}
