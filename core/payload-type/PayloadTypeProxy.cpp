/*
 * Shows the codecs of one family and one download status. Each proxy creates its own
 * PayloadTypeList, so reload rebuilds that list and leaves other proxies alone.
 */
#include "core/payload-type/PayloadTypeProxy.h"

#include "core/payload-type/PayloadTypeCore.h"
#include "core/payload-type/PayloadTypeList.h"

DEFINE_ABSTRACT_OBJECT(PayloadTypeProxy)

PayloadTypeProxy::SortFilterList::SortFilterList(QAbstractItemModel *list) : SortFilterProxy(list) {}

bool PayloadTypeProxy::SortFilterList::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	auto list = qobject_cast<PayloadTypeList *>(sourceModel());
	auto codec = qobject_cast<PayloadTypeCore *>(list->getAt(sourceRow).data());
	if (!codec) return false;
	int flags = list->isDownloadable(sourceRow) ? Downloadable : NotDownloadable;
	switch (codec->getFamily()) {
	case PayloadTypeCore::Family::Audio:
		flags |= Audio;
		break;
	case PayloadTypeCore::Family::Video:
		flags |= Video;
		break;
	case PayloadTypeCore::Family::Text:
		flags |= Text;
		break;
	}
	// The flags must match exactly, not merely overlap: a downloadable video codec has 4 | 16 =
	// 20, so a filter of 20 shows it while 4 or 52 does not.
	return flags == getFilterType();
}

PayloadTypeProxy::PayloadTypeProxy(QObject *parent) : LimitProxy(parent), mList(PayloadTypeList::create()) {
	setSourceProxy(new SortFilterList(mList.get()));
}

PayloadTypeProxy::~PayloadTypeProxy() {
	// Detached while mList still holds the list, since members are destroyed after this body.
	setSourceProxy(nullptr);
}

void PayloadTypeProxy::reload() {
	emit mList->lUpdate();
}
