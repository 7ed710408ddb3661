#pragma once

#include "base/proxy/LimitProxy.h"
#include "base/proxy/SortFilterProxy.h"
#include "core/account/AccountGui.h"
#include "core/account/AccountList.h"

#include <QSharedPointer>

// The accounts as a view shows them: the application's one account list,
// filtered on the identity address, in the order of the addresses, paged.
class AccountProxy : public LimitProxy {
	Q_OBJECT
	Q_PROPERTY(AccountGui *defaultAccount READ getDefaultAccount NOTIFY defaultAccountChanged)
	Q_PROPERTY(bool haveAccount READ getHaveAccount NOTIFY haveAccountChanged)
	Q_PROPERTY(bool isInitialized READ isInitialized NOTIFY initializedChanged)
public:
	// Identity filter and order over an account list.
	class SortFilterList : public SortFilterProxy {
	public:
		SortFilterList(QAbstractItemModel *list, Qt::SortOrder order) : SortFilterProxy(list) { sort(0, order); }

	protected:
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const override;

	private:
		AccountCore *accountAt(int sourceRow) const;
	};

	explicit AccountProxy(QObject *parent = nullptr);
	~AccountProxy() override;

	void setSourceModel(QAbstractItemModel *model) override;

	AccountGui *getDefaultAccount();
	bool getHaveAccount() const;
	bool isInitialized() const { return mInitialized; }
	void setInitialized(bool initialized);
	void resetDefaultAccount();
	// The first account of the list in the list's own order, whatever the filter shows.
	Q_INVOKABLE AccountGui *firstAccount() const;

signals:
	void defaultAccountChanged();
	void haveAccountChanged();
	void initializedChanged();

private:
	// The list behind the nested model, or null.
	AccountList *accountList() const;

	bool mInitialized = false;
	QSharedPointer<AccountList> mAccountList;
	QSharedPointer<AccountCore> mDefaultAccount;
	QList<QMetaObject::Connection> mListConnections;
};
