#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/HandleCache.h"
#include "base/proxy/LimitProxy.h"
#include "base/proxy/SortFilterProxy.h"
#include "core/account/AccountDeviceGui.h"
#include "core/account/AccountDeviceList.h"
#include "core/account/AccountGui.h"

#include <QSharedPointer>

// The devices of the account a view sets, newest row of the list first. Each
// filter has a device list of its own and relays its outcomes.
class AccountDeviceProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(AccountGui *account READ getAccount WRITE setAccount NOTIFY accountChanged)
	Q_PROPERTY(QString qmlName READ getQmlName WRITE setQmlName NOTIFY qmlNameChanged)
public:
	// Every row, in the reverse of the list's order.
	class SortFilterList : public SortFilterProxy {
	public:
		SortFilterList(QAbstractItemModel *list, Qt::SortOrder order) : SortFilterProxy(list) { sort(0, order); }

	protected:
		bool filterAcceptsRow(int, const QModelIndex &) const override { return true; }
		bool lessThan(const QModelIndex &left, const QModelIndex &right) const override {
			return left.row() < right.row();
		}
	};

	explicit AccountDeviceProxy(QObject *parent = nullptr);
	~AccountDeviceProxy() override;

	// One handle over the list's account while it stays; null without one.
	AccountGui *getAccount() const;
	void setAccount(AccountGui *account);
	QString getQmlName() const { return mQmlName; }
	void setQmlName(const QString &name);
	const QSharedPointer<AccountDeviceList> &getDeviceList() const { return mDeviceList; }

	Q_INVOKABLE void deleteDevice(AccountDeviceGui *device);

	QString logFormat() const override;

signals:
	void qmlNameChanged();
	void lUpdate();
	void accountChanged();
	void devicesSet();
	void requestError(QString message = QString());

private:
	// Relays the outcomes of the list below the proxy's source.
	void connectDeviceList();

	QString mQmlName;
	QSharedPointer<AccountDeviceList> mDeviceList;
	HandleCache<AccountCore, AccountGui> mAccountHandle;

	DECLARE_ABSTRACT_OBJECT
};
