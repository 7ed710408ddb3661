#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/chat/ChatMessageCore.h"

#include <QObject>
#include <QSharedPointer>

// The handle QML keeps on a message; QML may delete it, which only drops its share.
class ChatMessageGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(ChatMessageCore *core READ getCore CONSTANT)
public:
	explicit ChatMessageGui(QSharedPointer<ChatMessageCore> core = nullptr);
	~ChatMessageGui() override;
	ChatMessageCore *getCore() const { return mCore.get(); }
	QSharedPointer<ChatMessageCore> getSharedCore() const { return mCore; }

private:
	QSharedPointer<ChatMessageCore> mCore;

	DECLARE_ABSTRACT_OBJECT
};
