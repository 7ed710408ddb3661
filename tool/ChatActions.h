#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariantList>

class CallGui;
class CallHistoryGui;
class ChatGui;
class ChatMessageGui;
class RecorderGui;
class VariantObject;

// The conversations the views ask for (found or made in the SIP thread, the listed one when the
// application's list holds it) and the messages they send. The look-ups give a ChatGui or nothing;
// failures are told in a popup on the main window.
class ChatActions {
	// The catalogues hold these texts under the helpers' historical context.
	Q_DECLARE_TR_FUNCTIONS(Utils)
public:
	static VariantObject *getChatForAddress(const QString &address);
	static VariantObject *getChatForCallLog(CallHistoryGui *callLog);
	static VariantObject *getCurrentCallChat(CallGui *call);
	static VariantObject *createGroupChat(const QString &subject, const QStringList &participantAddresses);
	static void openChat(ChatGui *chat);
	// Message actions: failures are told in a popup on the main window.
	static VariantObject *createVoiceRecordingMessage(RecorderGui *recorderGui, ChatGui *chatGui);
	static void sendVoiceRecordingMessage(RecorderGui *recorderGui, ChatGui *chatGui);
	// A reply or an edit: null when refused at once, else an object whose value turns true once the
	// message went and false when it could not be made, so that the sender can keep what it wrote.
	static VariantObject *sendReplyMessage(ChatMessageGui *message, ChatGui *chatGui, const QString &text,
	                                       const QVariantList &files);
	static VariantObject *sendReplaceMessage(ChatMessageGui *message, ChatGui *chatGui, const QString &text,
	                                         const QVariantList &files);
	static void forwardMessageTo(ChatMessageGui *message, ChatGui *chatGui);
};
