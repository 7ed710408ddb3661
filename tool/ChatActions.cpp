/*
 * Finds, creates and opens conversations, and sends voice, reply, edited and forwarded messages.
 * The public methods read the models behind the QML handles first, then capture them as shared
 * pointers for work done in the SIP thread. The chat look-ups find or create a room there and end
 * in replyWithChatHandle, which goes to the GUI thread to search the chat list and comes back with
 * a handle. The sending methods check their models with modelsOrPopup before they post anything.
 * openChat keeps its conversation in pendingOpens, and only a request number crosses the threads.
 */
#include "tool/ChatActions.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/RequestInThread.h"
#include "base/thread/Thread.h"
#include "base/thread/VariantObject.h"
#include "core/GuiThread.h"
#include "core/InformationPopup.h"
#include "core/TopLevelLists.h"
#include "core/WindowAccess.h"
#include "core/call-history/CallHistoryCore.h"
#include "core/call-history/CallHistoryGui.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatCoreBridge.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatList.h"
#include "core/chat/ChatMessageContentCore.h"
#include "core/chat/ChatMessageContentGui.h"
#include "core/chat/ChatMessageCore.h"
#include "core/chat/ChatMessageGui.h"
#include "core/recorder/RecorderCore.h"
#include "core/recorder/RecorderGui.h"
#include "model/call-history/CallHistoryModel.h"
#include "model/call/CallModel.h"
#include "model/chat/ChatMessageContentModel.h"
#include "model/chat/ChatMessageModel.h"
#include "model/chat/ChatModel.h"
#include "model/core/CoreModel.h"
#include "model/core/SipJobs.h"
#include "model/recorder/RecorderModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsLookUp.h"
#include "vantrope/Account.h"
#include "vantrope/Address.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Core.h"

#include <QCoreApplication>
#include <QHash>
#include <QQuickWindow>
#include <functional>

namespace {
// A null address gives an empty string, so log and popup texts can be built without a test.
QString uriOf(const std::shared_ptr<const vantrope::Address> &address) {
	return address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
}

using Reply = std::function<void(const QVariant &)>;

// SIP thread: answers `reply` with a handle on the conversation of `room`, the listed one when the
// application's list holds it. The list belongs to the GUI thread: it is searched there, and the
// answer comes back here. `existing` says whether the room was there before this request.
void replyWithChatHandle(const std::shared_ptr<vantrope::ChatRoom> &room, const char *operation, bool existing,
                         const Reply &reply) {
	// Callers pass the result of a failed creation straight in. The empty reply still completes
	// the look-up.
	if (!room) {
		reply({});
		return;
	}
	// Copied to text here, so that the search in the GUI thread does not touch the SIP room.
	const QString identifier = StringConversion::cppStringToQString(room->getIdentifier());
	// Runs in the GUI thread. No lists, no chat list and no matching entry all give null, and
	// `answer` handles them alike.
	auto findListed = [identifier]() -> QSharedPointer<ChatCore> {
		auto lists = TopLevelLists::getInstance();
		auto list = lists ? lists->getChatList() : nullptr;
		return list ? list->findChatByIdentifier(identifier) : nullptr;
	};
	auto answer = [room, operation, existing, reply](QObject *, QSharedPointer<ChatCore> chat) {
		if (!chat) {
			const QString text = QString(operation) + " : chat was not found in chat list, create one";
			// Only the log level depends on `existing`: an older room that is not listed is merely
			// noted, while a room just created is logged as a warning. Both go on to get a core of
			// their own.
			if (existing)
				qCInfo(lcChat).noquote() << text;
			else
				qCWarning(lcChat).noquote() << text;
			chat = ChatCore::create(room);
		}
		reply(chat ? QVariant::fromValue(new ChatGui(chat)) : QVariant());
	};
	auto coreModel = CoreModel::getInstance();
	// Without an application there is no list to look in.
	if (!requestInThread(QCoreApplication::instance(), static_cast<QObject *>(coreModel.get()), findListed, answer))
		answer(nullptr, nullptr);
}

// For code running in the SIP thread: the popup is posted to the GUI thread, with the text
// captured by copy.
void showError(const QString &description) {
	GuiThread::post(
	    [description]() { InformationPopup::show(ChatActions::tr("info_popup_error_title"), description, false); });
}

// The composer's attachments: the content models of the handles in `files`, in their order.
QList<std::shared_ptr<ChatMessageContentModel>> contentModelsOf(const QVariantList &files) {
	QList<std::shared_ptr<ChatMessageContentModel>> contents;
	for (const auto &file : files) {
		auto *handle = file.value<ChatMessageContentGui *>();
		// QML may pass the handle as a plain QObject pointer, which the typed read above does not
		// recognise.
		if (!handle && file.canConvert<QObject *>())
			handle = qobject_cast<ChatMessageContentGui *>(file.value<QObject *>());
		// Entries without a content model are skipped, so the result can be shorter than `files`:
		// of three entries whose second has no core, the first and third remain, in that order.
		if (handle && handle->getCore() && handle->getCore()->getContentModel())
			contents << handle->getCore()->getContentModel();
	}
	return contents;
}

// GUI thread: the models a message action needs, or the popup saying which is missing.
bool modelsOrPopup(const std::shared_ptr<ChatModel> &chatModel, bool otherPresent, const char *reason,
                   const char *popupText) {
	if (chatModel && otherPresent) return true;
	// The other missing model is named first. With both absent the popup gives `reason`;
	// "chat_error" appears only when the chat model alone is missing. `popupText` needs a %1 in
	// its translation for this to be filled in.
	const QString why = otherPresent ? ChatActions::tr("chat_error") : ChatActions::tr(reason);
	InformationPopup::show(ChatActions::tr("info_popup_error_title"), ChatActions::tr(popupText).arg(why), false);
	return false;
}

// Accepts a null handle or one without a core. The shared pointer returned keeps the model alive
// while a posted job still needs it.
std::shared_ptr<ChatModel> chatModelOf(ChatGui *chatGui) {
	return chatGui && chatGui->getCore() ? chatGui->getCore()->getModel() : nullptr;
}

std::shared_ptr<ChatMessageModel> messageModelOf(ChatMessageGui *message) {
	return message && message->getCore() ? message->getCore()->getModel() : nullptr;
}

// A send in the SIP thread whose outcome (true once the message went) comes back as the value.
VariantObject *sendInSipThread(const QString &name, std::function<bool()> send) {
	auto *object = new VariantObject(name, QVariant());
	// The request is bound before requestValue starts it. True means that send() was called on the
	// message, not that the message was delivered.
	object->bindDeferredRequest([send](const Reply &reply) { reply(send()); });
	object->requestValue();
	return object;
}

void addContents(const std::shared_ptr<vantrope::ChatMessage> &message, const QString &text,
                 const QList<std::shared_ptr<ChatMessageContentModel>> &files) {
	// The text is added first, even when empty, and the files follow in the composer's order.
	message->addUtf8TextContent(StringConversion::qStringToCppString(text));
	for (const auto &file : files)
		message->addFileContent(file->getContent());
}

// The conversations to open once the SIP thread has said when: they stay in the GUI thread, and
// the SIP thread is told the number of each request only. GUI thread.
struct PendingOpens {
	// Raised before each use, so the first request gets 1 and a number is not handed out again.
	quint64 last = 0;
	// Each entry holds a reference, so a conversation lives here until its request is opened or
	// dropped.
	QHash<quint64, QSharedPointer<ChatCore>> chats;
};
// Needs no lock as long as only the GUI thread calls it.
PendingOpens &pendingOpens() {
	static PendingOpens pending;
	return pending;
}

// GUI thread: the conversation of request `number` in the main window, once.
void openPending(quint64 number) {
	// take() also removes the entry, so a second call with the same number finds nothing and opens
	// nothing.
	const QSharedPointer<ChatCore> core = pendingOpens().chats.take(number);
	if (!core) return;
	if (QQuickWindow *main = WindowAccess::getMainWindow())
		QMetaObject::invokeMethod(main, "openChat", Qt::QueuedConnection,
		                          Q_ARG(QVariant, QVariant::fromValue(new ChatGui(core))));
}

// Never and Now settle a request at once; OnceSwitched leaves its entry waiting for the account
// change.
enum class OpenWhen { Never, Now, OnceSwitched };
} // namespace

VariantObject *ChatActions::getChatForAddress(const QString &address) {
	return utilslookup::lookUpDeferred("getChatForAddress", QVariant(), [address](const Reply &reply) {
		auto interpreted = ToolModel::interpretUrl(address);
		if (!interpreted) return reply({});
		// Done before both the search and the creation, so that they work on the same form of the
		// address.
		interpreted->clean();
		if (auto room = ToolModel::lookupChatForAddress(interpreted))
			return replyWithChatHandle(room, "Utils::getChatForAddress", true, reply);
		qCInfo(lcChat).noquote() << "[Utils] Did not find existing chat room, create one";
		const QString uri = uriOf(interpreted);
		auto room = ToolModel::createChat(interpreted);
		// The look-up is completed with an empty value as well as showing the popup, so the view
		// is not left waiting.
		if (!room) {
			qCWarning(lcChat).noquote() << "[Utils] Failed to create 1-1 conversation with" << uri << "!";
			// On the main window: a calls window made for the occasion would stay hidden.
			showError(tr("information_popup_chatroom_creation_error_message").arg(uri));
			return reply({});
		}
		qCInfo(lcChat).noquote() << "[Utils] Chatroom created with" << uri;
		replyWithChatHandle(room, "Utils::getChatForAddress", false, reply);
	});
}

VariantObject *ChatActions::getChatForCallLog(CallHistoryGui *callLog) {
	auto entry = callLog ? callLog->getCore() : nullptr;
	if (!entry) return nullptr;
	// The call log is captured, not the handle or its core, so the request does not depend on QML
	// keeping them.
	return utilslookup::lookUpDeferred(
	    "getChatForCallLog", QVariant(), [callLog = entry->getCallLog()](const Reply &reply) {
		    replyWithChatHandle(CallHistoryModel(callLog).getChatRoom(), "Utils::getChatForCallLog", true, reply);
	    });
}

VariantObject *ChatActions::getCurrentCallChat(CallGui *call) {
	auto callCore = call ? call->getCore() : nullptr;
	if (!callCore) return nullptr;
	auto model = callCore->getModel();
	return utilslookup::lookUpDeferred("getCurrentCallChat", QVariant(), [model](const Reply &reply) {
		if (!model) return reply({});
		auto sipCall = model->getMonitor();
		// An existing conversation is preferred; one is created only when the search finds none.
		if (auto room = ToolModel::lookupChatForCall(sipCall))
			return replyWithChatHandle(room, "Utils::getCurrentCallChat", true, reply);
		std::shared_ptr<vantrope::ChatRoom> room;
		// A conference gets no one-to-one room. `room` then stays null and the failure branch
		// below answers with an empty value.
		if (!model->getConference()) {
			qCInfo(lcChat).noquote() << "[Utils] Did not find existing chat room, create one";
			room = ToolModel::createChatForCall(sipCall);
		}
		const QString uri = uriOf(model->getRemoteAddress());
		if (!room) {
			qCWarning(lcChat).noquote() << "[Utils] Failed to create 1-1 conversation with" << uri << "!";
			// Unlike getChatForAddress, this failure is only logged and shows no popup.
			return reply({});
		}
		qCInfo(lcChat).noquote() << "[Utils] Chatroom created with" << uri;
		replyWithChatHandle(room, "Utils::getCurrentCallChat", false, reply);
	});
}

VariantObject *ChatActions::createGroupChat(const QString &subject, const QStringList &participantAddresses) {
	return utilslookup::lookUpDeferred("createGroupChat", QVariant(),
	                                   [subject, participantAddresses](const Reply &reply) {
		                                   std::list<std::shared_ptr<vantrope::Address>> participants;
		                                   for (const auto &text : participantAddresses) {
			                                   // An address that cannot be interpreted is left out
			                                   // with a warning and the group is still requested:
			                                   // three texts, one of them unreadable, give two
			                                   // participants.
			                                   if (auto address = ToolModel::interpretUrl(text))
				                                   participants.push_back(address);
			                                   else
				                                   qCWarning(lcChat).noquote() << "Could not interpret address" << text;
		                                   }
		                                   // A null room from a failed creation needs no test
		                                   // here, since replyWithChatHandle answers it with an
		                                   // empty value.
		                                   replyWithChatHandle(ToolModel::createGroupChatRoom(subject, participants),
		                                                       "Utils::createGroupChat", false, reply);
	                                   });
}

// Opening takes up to three steps: the conversation is stored under a number, the SIP thread
// decides when it may open, and openPending shows it. The wait is needed when the conversation
// belongs to an account that is not the default one.
void ChatActions::openChat(ChatGui *chat) {
	QQuickWindow *window = WindowAccess::getMainWindow();
	// Comes before the test of `chat`, so a call without a conversation still brings up the main
	// window.
	WindowAccess::smartShowWindow(window);
	if (!window || !chat || !chat->getCore()) return;
	// The conversation, not the handle: QML may collect the handle before the account switch comes.
	QSharedPointer<ChatCore> core = chat->getSharedCore();
	emit core->messageOpen();
	const QString localAddress = core->getLocalAddress();
	const quint64 number = ++pendingOpens().last;
	// Stored before the request is made, so that the entry is there whenever the answer or the
	// account change arrives.
	pendingOpens().chats.insert(number, core);
	// The SIP thread says whether the chat opens now, once the default account is its own, or never.
	const auto when = [localAddress, number]() {
		auto account = ToolModel::findAccountForAddressText(localAddress);
		// The conversation's account is not known here, so there is nothing to switch to and the
		// entry is dropped.
		if (!account) return OpenWhen::Never;
		auto coreModel = CoreModel::getInstance();
		auto sipCore = coreModel ? coreModel->getCore() : nullptr;
		auto defaultAccount = sipCore ? sipCore->getDefaultAccount() : nullptr;
		// Without a default account the chat opens at once as well; a switch is made only when
		// another account is the default.
		if (!defaultAccount || defaultAccount == account) return OpenWhen::Now;
		// Connected before setDefaultAccount, because a signal raised during that call would
		// otherwise be missed and the chat would not open. The single shot keeps later account
		// changes from running this again.
		QObject::connect(
		    coreModel.get(), &CoreModel::defaultAccountChanged, coreModel.get(),
		    [number](auto, auto) { GuiThread::post([number]() { openPending(number); }); }, Qt::SingleShotConnection);
		sipCore->setDefaultAccount(account);
		return OpenWhen::OnceSwitched;
	};
	const auto answered = [number](QObject *, OpenWhen when) {
		// OnceSwitched is deliberately not handled: openPending takes the entry when the signal
		// comes, whether that is before or after this answer.
		if (when == OpenWhen::Now)
			openPending(number);
		else if (when == OpenWhen::Never)
			pendingOpens().chats.remove(number);
	};
	// A refused request gets no answer, so without this removal the entry would hold the
	// conversation for good.
	if (!requestInThread(CoreModel::getInstance().get(), QCoreApplication::instance(), when, answered))
		pendingOpens().chats.remove(number);
}

VariantObject *ChatActions::createVoiceRecordingMessage(RecorderGui *recorderGui, ChatGui *chatGui) {
	auto recorderModel = recorderGui && recorderGui->getCore() ? recorderGui->getCore()->getModel() : nullptr;
	auto chatModel = chatModelOf(chatGui);
	// The message is built and wrapped for the view but not sent; sendVoiceRecordingMessage
	// creates its own. A missing model or a failed creation gives an empty value.
	return utilslookup::lookUp("createVoiceRecordingMessage", QVariant(), [recorderModel, chatModel]() -> QVariant {
		if (!recorderModel || !chatModel) return {};
		auto message = chatModel->createVoiceRecordingMessage(recorderModel->getRecorder());
		if (!message) return {};
		return QVariant::fromValue(new ChatMessageGui(ChatMessageCore::create(message)));
	});
}

void ChatActions::sendVoiceRecordingMessage(RecorderGui *recorderGui, ChatGui *chatGui) {
	auto chatModel = chatModelOf(chatGui);
	auto recorderModel = recorderGui && recorderGui->getCore() ? recorderGui->getCore()->getModel() : nullptr;
	// Checked in the calling thread, before posting, so the job below can use both models without
	// testing them.
	if (!modelsOrPopup(chatModel, bool(recorderModel), "recorder_error", "info_popup_send_voice_message_error_message"))
		return;
	SipJobs::post([chatModel, recorderModel]() {
		Thread::checkSipThread("Utils::sendVoiceRecordingMessage");
		auto message = chatModel->createVoiceRecordingMessage(recorderModel->getRecorder());
		// The creation can fail even with both models present, which is why this has a popup text
		// of its own.
		if (!message) {
			InformationPopup::show(tr("info_popup_error_title"),
			                       tr("info_popup_send_voice_message_sending_error_message"), false);
			return;
		}
		message->send();
	});
}

VariantObject *ChatActions::sendReplyMessage(ChatMessageGui *message, ChatGui *chatGui, const QString &text,
                                             const QVariantList &files) {
	auto chatModel = chatModelOf(chatGui);
	auto messageModel = messageModelOf(message);
	// Must come before the bridge is read: a chat model that is present proves that `chatGui` and
	// its core are not null. A null return means that nothing was sent and the popup has been
	// shown.
	if (!modelsOrPopup(chatModel, bool(messageModel), "chat_message_reply_error", "info_popup_reply_message_error"))
		return nullptr;
	// The conversation's SIP-thread half hands the reply's event to the timeline.
	const auto bridge = chatGui->getCore()->getBridge();
	const auto contents = contentModelsOf(files);
	return sendInSipThread("sendReplyMessage", [bridge, chatModel, messageModel, text, contents]() {
		Thread::checkSipThread("Utils::sendReplyMessage");
		auto reply = chatModel->createReplyMessage(messageModel->getMonitor());
		if (!reply) {
			showError(tr("info_popup_send_reply_message_error_message"));
			return false;
		}
		// The contents go in before send(), since the message leaves with what it holds at that
		// point.
		addContents(reply, text, contents);
		reply->send();
		auto event = reply->getEventLog();
		// The message has already been sent, so the answer is still true; only its insertion into
		// the timeline is skipped.
		if (!event) {
			qCWarning(lcChat) << reply.get() << "has no associated event log !";
			return true;
		}
		if (bridge) bridge->insertSent(event);
		return true;
	});
}

// Follows the same path as sendReplyMessage, but the new message replaces the given one, and no
// event is handed to the timeline.
VariantObject *ChatActions::sendReplaceMessage(ChatMessageGui *message, ChatGui *chatGui, const QString &text,
                                               const QVariantList &files) {
	auto chatModel = chatModelOf(chatGui);
	auto messageModel = messageModelOf(message);
	if (!modelsOrPopup(chatModel, bool(messageModel), "chat_message_edit_error", "info_popup_edited_message_error"))
		return nullptr;
	const auto contents = contentModelsOf(files);
	return sendInSipThread("sendReplaceMessage", [chatModel, messageModel, text, contents]() {
		Thread::checkSipThread("Utils::sendReplaceMessage");
		auto edit = chatModel->createReplacesMessage(messageModel->getMonitor());
		// False tells the view that nothing was sent, so it can keep the edited text.
		if (!edit) {
			showError(tr("info_popup_send_edited_message_error_message"));
			return false;
		}
		addContents(edit, text, contents);
		edit->send();
		return true;
	});
}

// Returns no value, so a failure is told only in a popup. `chatGui` is the destination; the
// message may come from another conversation.
void ChatActions::forwardMessageTo(ChatMessageGui *message, ChatGui *chatGui) {
	auto chatModel = chatModelOf(chatGui);
	auto messageModel = messageModelOf(message);
	if (!modelsOrPopup(chatModel, bool(messageModel), "chat_message_forward_error", "info_popup_forward_message_error"))
		return;
	SipJobs::post([chatModel, messageModel]() {
		Thread::checkSipThread("Utils::forwardMessageTo");
		// The forward is made from the original message, so no text or files are added before it
		// is sent.
		auto forward = chatModel->createForwardMessage(messageModel->getMonitor());
		if (!forward) {
			showError(tr("info_popup_send_forward_message_error_message"));
			return;
		}
		forward->send();
	});
}
