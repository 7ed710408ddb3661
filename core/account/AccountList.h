#pragma once

#include "app/abstract/AbstractObject.h"
#include "app/proxy/ListProxy.h"

#include "core/account/AccountCore.h"
#include "core/account/AccountGui.h"

#include <QSharedPointer>

// The one list of accounts.
class AccountList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<AccountList> create();
	explicit AccountList(QObject *parent = nullptr);

	int getCount() const override { return rowCount(); }
	void setInitialized(bool initialized);
	bool isInitialized() const { return mInitialized; }
	AccountGui *getDefaultAccount() const;
	QSharedPointer<AccountCore> getDefaultAccountCore() const;
	QList<QSharedPointer<AccountCore>> getSharedList() const;
	void resetAllMissedCalls();
	void resetAllUnreadMessages();

signals:
	void lUpdate(bool isInitialization = false);
	void initializedChanged(bool initialized);
	void defaultAccountChanged();
	void unreadNotificationsChanged();

private:
	bool mInitialized = false;

	DECLARE_ABSTRACT_OBJECT
};
