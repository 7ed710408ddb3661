#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/HandleCache.h"
#include "base/proxy/ListProxy.h"

#include "core/account/AccountCore.h"
#include "core/account/AccountGui.h"

#include <QSharedPointer>
#include <memory>

class AccountListBridge;
class CoreModel;
template <class A, class B> class SafeConnection;
namespace vantrope {
class Account;
class Core;
} // namespace vantrope

// The one list of the user's accounts, in the core's order. It rebuilds in two
// steps: the SIP thread (AccountListBridge) makes a fresh account object per
// account, the GUI thread installs them as its rows, row by row by identity.
class AccountList : public ListProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(AccountGui *defaultAccount READ getDefaultAccount NOTIFY defaultAccountChanged)
public:
	static QSharedPointer<AccountList> create();
	explicit AccountList(QObject *parent = nullptr);
	~AccountList() override;
	void setSelf(QSharedPointer<AccountList> me);

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

	// The default account's row handle; null without a default account.
	AccountGui *getDefaultAccount() const;
	// The row handle of `account`, the one data() gives.
	AccountGui *getHandle(const QSharedPointer<AccountCore> &account) const { return mHandles.get(account); }
	QSharedPointer<AccountCore> getDefaultAccountCore() const { return mDefaultAccount; }
	void setDefaultAccount(QSharedPointer<AccountCore> account);
	bool getHaveAccount() const { return mHaveAccount; }
	void setHaveAccount(bool haveAccount);
	bool isInitialized() const { return mInitialized; }
	void setInitialized(bool initialized);
	// The first account of the list, in its own order; null when it is empty.
	AccountGui *firstAccount() const;
	// The first row whose identity is exactly `address`; GUI thread.
	QSharedPointer<AccountCore> findAccountByAddress(const QString &address) const;
	QList<QSharedPointer<AccountCore>> getSharedList() const;
	void resetAllMissedCalls();
	void resetAllUnreadMessages();

	// What the bridge's jobs hand over, in this thread: the new rows.
	void applyAccounts(const QList<QSharedPointer<AccountCore>> &accounts, QSharedPointer<AccountCore> defaultAccount,
	                   bool isInitialization);

signals:
	void lUpdate(bool isInitialization = false);
	void haveAccountChanged();
	void defaultAccountChanged();
	void initializedChanged(bool init);
	void unreadNotificationsChanged();

private:
	// The handle data() gave for each row, while it lives: the same row reads the same, as views expect.
	HandleCache<AccountCore, AccountGui> mHandles;
	QSharedPointer<AccountCore> mDefaultAccount;
	bool mHaveAccount = false;
	bool mInitialized = false;
	QSharedPointer<SafeConnection<AccountList, CoreModel>> mCoreModelConnection;
	std::shared_ptr<AccountListBridge> mBridge;

	DECLARE_ABSTRACT_OBJECT
};
