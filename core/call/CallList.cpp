#include "core/call/CallList.h"

DEFINE_ABSTRACT_OBJECT(CallList)

QSharedPointer<CallList> CallList::create() {
	return QSharedPointer<CallList>(new CallList(), &QObject::deleteLater);
}

CallList::CallList(QObject *parent) : ListProxy(parent) {}
