#include "core/call-history/CallHistoryList.h"

DEFINE_ABSTRACT_OBJECT(CallHistoryList)

QSharedPointer<CallHistoryList> CallHistoryList::create() {
	return QSharedPointer<CallHistoryList>(new CallHistoryList(), &QObject::deleteLater);
}

CallHistoryList::CallHistoryList(QObject *parent) : ListProxy(parent) {}
