#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/AbstractListProxy.h"
#include "core/chat/Reaction.h"

#include <QSharedPointer>

// The reactions on one message, in the message's order.
class EmojiList : public AbstractListProxy<Reaction>, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<EmojiList> create();
	explicit EmojiList(QObject *parent = nullptr);
	~EmojiList() override;

	DECLARE_ABSTRACT_OBJECT
};
