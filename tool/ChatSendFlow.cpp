/*
 * Sends what the composer holds: a plain message is emitted to the chat core and followed no
 * further, while a reply or an edit goes through ChatActions, whose request object reports the
 * outcome later. A copy of the text, file paths, mode and conversation travels with that request
 * through watch(), so that restore() can give them back after the selection was cleared.
 */
#include "tool/ChatSendFlow.h"

#include "base/thread/VariantObject.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatMessageContentCore.h"
#include "core/chat/ChatMessageContentGui.h"
#include "core/chat/ChatMessageContentProxy.h"
#include "core/chat/ChatMessageGui.h"
#include "tool/ChatActions.h"

#include <QMetaObject>

DEFINE_ABSTRACT_OBJECT(ChatSendFlow)

ChatSendFlow::ChatSendFlow(QObject *parent) : QObject(parent) {}

ChatSendFlow::~ChatSendFlow() = default;

ChatGui *ChatSendFlow::getChat() const {
	return mChat;
}

void ChatSendFlow::setChat(ChatGui *chat) {
	if (chat == mChat) return;
	mChat = chat;
	emit chatChanged();
}

ChatMessageContentProxy *ChatSendFlow::getFiles() const {
	return mFiles;
}

void ChatSendFlow::setFiles(ChatMessageContentProxy *files) {
	if (files == mFiles) return;
	mFiles = files;
	emit filesChanged();
}

bool ChatSendFlow::send(const QString &text, bool replying, bool editing, ChatMessageGui *message) {
	const QVariantList files = mFiles ? mFiles->getAll() : QVariantList();
	ChatCore *chat = mChat ? mChat->getCore() : nullptr;
	if (!replying && !editing) {
		if (!chat) return false;
		if (files.isEmpty())
			emit chat->lSendTextMessage(text);
		else
			emit chat->lSendMessage(text, files);
		if (mFiles) mFiles->clear();
		return true;
	}
	// An empty reply is noise, an empty edit would blank the message for everyone.
	if (text.trimmed().isEmpty() && files.isEmpty()) return false;
	// Only a reply or an edit gets here, so !replying means editing; with both flags set it counts
	// as a reply.
	Sent sent{chat ? mChat->getSharedCore() : nullptr, message, !replying, text, {}};
	for (const auto &file : files)
		if (auto *content = qobject_cast<ChatMessageContentGui *>(file.value<QObject *>()))
			if (content->getCore()) sent.files << content->getCore()->getFilePath();
	VariantObject *request = replying ? ChatActions::sendReplyMessage(message, mChat, text, files)
	                                  : ChatActions::sendReplaceMessage(message, mChat, text, files);
	if (!request) {
		// Refused at once, in words: the files are still selected.
		sent.files.clear();
		restore(sent, true);
		// True although nothing went: the composer clears itself, then the queued restore refills
		// it.
		return true;
	}
	if (mFiles) mFiles->clear();
	watch(request, std::move(sent));
	return true;
}

bool ChatSendFlow::shows(const QSharedPointer<ChatCore> &chat) const {
	return (mChat ? mChat->getSharedCore() : nullptr) == chat;
}

QString ChatSendFlow::withDraft(const QString &sent, const QString &draft) {
	// "Hello" sent and "Bye" typed since give "Hello", a line break, then "Bye".
	return draft.isEmpty() ? sent : sent + "\n" + draft;
}

void ChatSendFlow::watch(VariantObject *request, Sent sent) {
	// Kept until the SIP thread answers, and gone with the view.
	request->setParent(this);
	mPending << request;
	emit pendingCountChanged();
	connect(request, &VariantObject::valueChanged, this,
	        [this, request, sent = std::move(sent)](const QVariant &value) {
		        // A request already taken off the list is ignored, so a second value change cannot
		        // restore twice.
		        if (!mPending.removeOne(request)) return;
		        request->deleteLater();
		        // Any value other than true counts as a failure, an invalid one included.
		        if (value != QVariant(true)) restore(sent, false);
		        emit pendingCountChanged();
	        });
}

void ChatSendFlow::restore(const Sent &sent, bool deferred) {
	if (!sent.files.isEmpty() && mFiles) mFiles->addFiles(sent.files);
	if (!shows(sent.chat)) {
		// The view went to another conversation: the text waits in the one it was written for.
		if (sent.chat && !sent.text.isEmpty())
			sent.chat->setSendingText(withDraft(sent.text, sent.chat->getSendingText()));
		return;
	}
	if (!deferred) {
		emit restoreRequested(sent.text, sent.message, sent.editing);
		return;
	}
	// Inside the send handler: the composer clears itself once it returns.
	QMetaObject::invokeMethod(
	    this,
	    [this, sent]() {
		    // Checked again because the view may have changed conversation while the call was
		    // queued.
		    if (shows(sent.chat)) emit restoreRequested(sent.text, sent.message, sent.editing);
	    },
	    Qt::QueuedConnection);
}
