/*
 * Declares a thin QObject that shares ownership of its content object, which therefore lives at
 * least as long as the handle.
 */
#pragma once

#include "base/abstract/AbstractObject.h"
#include "core/chat/ChatMessageContentCore.h"

#include <QObject>
#include <QSharedPointer>

// The handle QML keeps on a message content or an attachment.
class ChatMessageContentGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(ChatMessageContentCore *core READ getCore CONSTANT)
public:
	explicit ChatMessageContentGui(QSharedPointer<ChatMessageContentCore> core = nullptr);
	~ChatMessageContentGui() override;
	// Null when the handle was made without a core; the pointer itself keeps nothing alive.
	ChatMessageContentCore *getCore() const { return mCore.get(); }
	QSharedPointer<ChatMessageContentCore> getSharedCore() const { return mCore; }

private:
	QSharedPointer<ChatMessageContentCore> mCore;

	DECLARE_ABSTRACT_OBJECT
};
