#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/chat/ChatCore.h"

#include <QObject>
#include <QSharedPointer>

// The handle QML keeps for a conversation; the JavaScript engine owns it, the
// conversation lives as long as a handle or a list holds it.
class ChatGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(ChatCore *core READ getCore CONSTANT)
public:
	explicit ChatGui(QSharedPointer<ChatCore> core);
	~ChatGui() override;
	ChatCore *getCore() const { return mCore.get(); }
	const QSharedPointer<ChatCore> &getSharedCore() const { return mCore; }

private:
	QSharedPointer<ChatCore> mCore;

	DECLARE_ABSTRACT_OBJECT
};
