#include "core/chat/ChatList.h"

DEFINE_ABSTRACT_OBJECT(ChatList)

QSharedPointer<ChatList> ChatList::create() {
	return QSharedPointer<ChatList>(new ChatList(), &QObject::deleteLater);
}

ChatList::ChatList(QObject *parent) : ListProxy(parent) {}
