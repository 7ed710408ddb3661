#pragma once

#include "app/abstract/AbstractObject.h"
#include "app/proxy/ListProxy.h"

#include <QSharedPointer>

// The list of conversations.
class ChatList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<ChatList> create();
	explicit ChatList(QObject *parent = nullptr);

signals:
	void lUpdate();

	DECLARE_ABSTRACT_OBJECT
};
