/*
 * Sorts and filters the dial plans for a picker and finds the row of a calling code.
 * PhoneNumberList holds the items, SortFilterList orders and selects them, and the outer proxy
 * sits on top. Filtering, sorting and lookup all read their items through numberAt.
 */
#include "core/phone-number/PhoneNumberProxy.h"

#include "core/phone-number/PhoneNumber.h"

#include <QRegularExpression>

DEFINE_ABSTRACT_OBJECT(PhoneNumberProxy)

namespace {
// Gives null when the model is not a PhoneNumberList or the row holds no PhoneNumber, so callers
// test the result.
PhoneNumber *numberAt(const QAbstractItemModel *model, int row) {
	auto *list = qobject_cast<const PhoneNumberList *>(model);
	return list ? qobject_cast<PhoneNumber *>(list->getAt(row).data()) : nullptr;
}
} // namespace

PhoneNumberProxy::PhoneNumberProxy(QObject *parent) : LimitProxy(parent), mList(PhoneNumberList::create()) {
	setSourceProxy(new SortFilterList(mList.get(), Qt::AscendingOrder));
}

PhoneNumberProxy::~PhoneNumberProxy() {
	setSourceModel(nullptr);
}

bool PhoneNumberProxy::SortFilterList::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	// A lone "*" means everything. Within a longer text it is escaped below and matches only
	// itself, as do "+" and ".".
	if (mFilterText.isEmpty() || mFilterText == "*") return true;
	const QRegularExpression search(QRegularExpression::escape(mFilterText),
	                                QRegularExpression::CaseInsensitiveOption |
	                                    QRegularExpression::UseUnicodePropertiesOption);
	auto *number = numberAt(sourceModel(), sourceRow);
	return number && (number->getCountry().contains(search) || number->getCountryCallingCode().contains(search));
}

bool PhoneNumberProxy::SortFilterList::lessThan(const QModelIndex &left, const QModelIndex &right) const {
	auto *first = numberAt(sourceModel(), left.row());
	auto *second = numberAt(sourceModel(), right.row());
	// QString's operator compares character codes, not by locale: a name starting with "É"
	// (U+00C9) comes after one starting with "Z" (U+005A).
	return first && second && first->getCountry() < second->getCountry();
}

int PhoneNumberProxy::findIndexByCountryCallingCode(const QString &countryCallingCode) const {
	// Steps down the chain: this proxy's source is the SortFilterList, whose own source is the
	// list.
	auto *proxy = dynamic_cast<SortFilterProxy *>(sourceModel());
	auto *list = proxy ? qobject_cast<PhoneNumberList *>(proxy->sourceModel()) : nullptr;
	if (!list || countryCallingCode.isEmpty()) return -1;
	int row = 0;
	for (; row < list->rowCount(); ++row) {
		auto *number = numberAt(list, row);
		if (number && number->getCountryCallingCode() == countryCallingCode) break;
	}
	// With no match the row equals rowCount, for example 200 in a list of 200, which is past the
	// end and maps to -1. A plan hidden by the filter also maps to -1.
	return proxy->mapFromSource(list->index(row, 0)).row();
}
