#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/LimitProxy.h"
#include "base/proxy/SortFilterProxy.h"
#include "core/phone-number/PhoneNumberList.h"

#include <QSharedPointer>

// The countries' dial plans for a picker: ordered by country name, filtered
// by a text found literally in the name or the calling code.
class PhoneNumberProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
public:
	class SortFilterList : public SortFilterProxy {
	public:
		SortFilterList(QAbstractItemModel *list, Qt::SortOrder order) : SortFilterProxy(list) { sort(0, order); }

	protected:
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
	};

	explicit PhoneNumberProxy(QObject *parent = nullptr);
	~PhoneNumberProxy() override;

	// The row of the first plan, in the library's order, with that calling code; -1 when none is shown.
	Q_INVOKABLE int findIndexByCountryCallingCode(const QString &countryCallingCode) const;

private:
	QSharedPointer<PhoneNumberList> mList;

	DECLARE_ABSTRACT_OBJECT
};
