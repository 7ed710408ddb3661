/*
 * Exposes a list of variants as rows, swapping it whole inside a model reset so that modelChanged
 * listeners find the new rows.
 */
#include "base/proxy/VariantList.h"

DEFINE_ABSTRACT_OBJECT(VariantList)

VariantList::VariantList() : AbstractListProxy<QVariant>(nullptr) {}

VariantList::VariantList(const QList<QVariant> &list) : VariantList() {
	setModel(list);
}

QList<QVariant> VariantList::getModel() const {
	return mList;
}

void VariantList::setModel(const QList<QVariant> &list) {
	beginResetModel();
	mList = list;
	endResetModel();
	emit modelChanged();
}
