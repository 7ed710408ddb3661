#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class ChatCore;
class ChatGui;
class ChatMessageContentProxy;
class ChatMessageGui;
class VariantObject;
Q_MOC_INCLUDE("core/chat/ChatGui.h")
Q_MOC_INCLUDE("core/chat/ChatMessageGui.h")
Q_MOC_INCLUDE("core/chat/ChatMessageContentProxy.h")

// What the conversation view's composer sends in each mode, and what comes back when a reply or an
// edit does not go: its text, its files and its mode. The view owns it, as it owns the files it
// selected, which belong to no conversation.
class ChatSendFlow : public QObject, public AbstractObject {
	Q_OBJECT
	// The conversation shown.
	Q_PROPERTY(ChatGui *chat READ getChat WRITE setChat NOTIFY chatChanged)
	// The files selected for the next message.
	Q_PROPERTY(ChatMessageContentProxy *files READ getFiles WRITE setFiles NOTIFY filesChanged)
	// Replies and edits whose answer has not come yet.
	Q_PROPERTY(int pendingCount READ getPendingCount NOTIFY pendingCountChanged)
public:
	explicit ChatSendFlow(QObject *parent = nullptr);
	~ChatSendFlow() override;

	ChatGui *getChat() const;
	void setChat(ChatGui *chat);
	ChatMessageContentProxy *getFiles() const;
	void setFiles(ChatMessageContentProxy *files);
	int getPendingCount() const { return int(mPending.size()); }

	// Sends `text` and the selected files: a reply to `message` while replying, else its replacement
	// while editing, else a plain message. False when nothing went and the view keeps its mode: a reply
	// or an edit with neither text nor file (an accidental Enter), a plain send without a conversation.
	Q_INVOKABLE bool send(const QString &text, bool replying, bool editing, ChatMessageGui *message);
	// The text of a send that did not go, before what was written since, on a line of its own.
	Q_INVOKABLE static QString withDraft(const QString &sent, const QString &draft);

signals:
	void chatChanged();
	void filesChanged();
	void pendingCountChanged();
	// A reply or an edit in the conversation shown did not go: the view puts `text` back before what
	// its composer holds and, with `message`, the mode it was in. Told after the send handler has
	// returned, once the composer has cleared itself.
	void restoreRequested(QString text, ChatMessageGui *message, bool editing);

private:
	struct Sent {
		QSharedPointer<ChatCore> chat;
		QPointer<ChatMessageGui> message;
		bool editing = false;
		QString text;
		QStringList files;
	};
	void watch(VariantObject *request, Sent sent);
	void restore(const Sent &sent, bool deferred);
	// Whether the view still shows `chat` (null: none).
	bool shows(const QSharedPointer<ChatCore> &chat) const;

	QPointer<ChatGui> mChat;
	QPointer<ChatMessageContentProxy> mFiles;
	QList<VariantObject *> mPending;

	DECLARE_ABSTRACT_OBJECT
};
