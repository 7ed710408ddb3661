// The message path of the notifier: which new messages the user hears of, what their
// notification says, and the chat sound.
#include "tool/notification/Notifier.h"

#include "base/LogCategories.h"
#include "base/ProgramState.h"
#include "base/thread/RequestInThread.h"
#include "base/thread/Thread.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/TopLevelLists.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatList.h"
#include "core/setting/SettingsCore.h"
#include "model/account/AccountModel.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "tool/Utils.h"
#include "tool/accessibility/AccessibilityHelper.h"
#include "vantrope/Account.h"
#include "vantrope/Address.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"

#include <QQuickWindow>

namespace {
// The user's own message, seen on another of the user's accounts.
bool sentByCurrentAccount(const std::shared_ptr<vantrope::ChatMessage> &message) {
	// Both sides are resolved to local accounts and their contact addresses compared. If either
	// account or contact address is missing the answer is false, so the message goes on as one
	// from somebody else.
	const auto sender = ToolModel::findAccount(message->getFromAddress());
	const auto coreModel = CoreModel::getInstance();
	const auto sipCore = coreModel ? coreModel->getCore() : nullptr;
	const auto current = sipCore ? sipCore->getDefaultAccount() : nullptr;
	if (!sender || !current || !sender->getContactAddress() || !current->getContactAddress()) return false;
	return sender->getContactAddress()->weakEqual(current->getContactAddress());
}
} // namespace

void Notifier::getMessageNotificationText(const std::shared_ptr<vantrope::ChatMessage> &message, QString &senderName,
                                          QString &text) {
	// Leaves both outputs as the caller passed them, and text parts are appended further down, so
	// callers must pass empty strings.
	if (!message || message->isRead()) return;
	senderName = ToolModel::getDisplayNameOfAddress(message->getFromAddress());
	// A file decides the text alone: anything written along with it is not shown.
	if (const auto file = message->getFileTransferInformation()) {
		text = file->isVoiceRecording() ? tr("new_voice_message") : tr("new_file_message");
		return;
	}
	const auto contents = message->getContents();
	for (const auto &content : contents)
		if (content->isText()) text += Utils::cppStringToQString(content->getUtf8Text());
	// The invitation is looked at only when no text part gave anything, so written text takes
	// precedence. Without a calendar part the text stays empty, and a single message is then not
	// notified.
	if (!text.isEmpty() || !message->hasConferenceInvitationContent()) return;
	for (const auto &content : contents)
		if (content->isIcalendar()) {
			text = ToolModel::getMessageFromContent(content);
			return;
		}
}

void Notifier::notifyReceivedMessages(const GuiHandle<Notifier> &notifier,
                                      const std::shared_ptr<vantrope::ChatRoom> &room,
                                      const std::list<std::shared_ptr<vantrope::ChatMessage>> &messages) {
	Thread::checkSipThread(sipLog(Q_FUNC_INFO));
	if (!room || room->getMuted() || messages.empty()) return;
	// All messages belong to one room, so the first one stands for the batch when the receiving
	// account and the sender are checked.
	const auto &lead = messages.front();
	// When the receiving address is none of our accounts, neither the own-message test nor the
	// account's setting applies.
	if (ToolModel::findAccount(lead->getToAddress())) {
		if (sentByCurrentAccount(lead)) {
			qCDebug(lcUi) << "sender is current account, return";
			return;
		}
		const auto account = ToolModel::findAccount(lead->getToAddress());
		if (!makeQObject_ptr<AccountModel>(account)->getNotificationsAllowed()) {
			qCInfo(lcUi).noquote() << sipLog("Notifications have been disabled for this account - not creating a "
			                                 "notification for incoming message");
			return;
		}
	}
	auto settings = SettingsModel::getInstance();
	QString senderName;
	QString text;
	// The content is shown for one message alone, and only if the setting allows it; missing
	// settings count as allowed. Several messages, or hidden content, take the general wording
	// below.
	if (messages.size() == 1 && (!settings || settings->getDisplayNotificationContent())) {
		if (lead->isRead()) return;
		getMessageNotificationText(lead, senderName, text);
		if (text.isEmpty()) {
			qCDebug(lcUi) << "empty notif, return";
			return;
		}
	} else {
		// Only unread messages count. Of three messages with the first already read, `unread` ends
		// at 2: the sender is taken from the second message and the plural text is used. With two
		// of them read it ends at 1 and the singular is used.
		int unread = 0;
		for (const auto &message : messages) {
			if (message->isRead()) continue;
			if (++unread == 1) {
				// The helper gives name and text together; here only the name may be used, since
				// the content is hidden or the batch has several messages.
				QString discarded;
				getMessageNotificationText(message, senderName, discarded);
			}
		}
		if (unread == 0) return;
		text = unread == 1 ? tr("new_chat_room_message") : tr("new_chat_room_messages");
	}
	// The sound is decided here, before the GUI thread checks what is on screen, so it also plays
	// for a conversation the user is looking at. Without settings there is no path and no sound.
	if (settings && !settings->dndEnabled())
		CoreModel::getInstance()->getCore()->playLocal(
		    Utils::qStringToCppString(settings->getChatNotificationSoundPath()));
	// What is on screen and the list of conversations belong to the GUI thread: they are read there.
	const QString roomId = Utils::cppStringToQString(room->getIdentifier());
	notifier.post(
	    [roomId, text, senderName](Notifier &shown) { postMessageFromRoom(&shown, roomId, text, senderName); });
}

void Notifier::postMessageFromRoom(QPointer<Notifier> notifier, const QString &roomId, const QString &text,
                                   const QString &senderName) {
	if (!notifier) return;
	Thread::checkMainThread(notifier->getClassName());
	auto state = ProgramState::getInstance();
	ChatGui *current = state ? state->getCurrentChat() : nullptr;
	QQuickWindow *window = Utils::getMainWindow();
	// Every part must hold before the notification is dropped: with the conversation open but the
	// main window inactive, the user is still notified.
	if (current && current->getCore() && window && window->isActive() &&
	    current->getCore()->getIdentifier() == roomId) {
		qCInfo(lcUi).noquote() << notifier->log("Chat is currently displayed in the view, do not show notification");
		return;
	}
	auto lists = TopLevelLists::getInstance();
	const auto chats = lists ? lists->getChatList() : nullptr;
	// The usual way: the list already has the conversation, and its existing object is used
	// instead of making a second one.
	if (auto chat = chats ? chats->findChatByIdentifier(roomId) : nullptr) {
		postMessageNotification(notifier, text, chat, senderName);
		return;
	}
	qCWarning(lcUi) << "chat was not found in chat list, create one";
	// Conversations are made in the SIP thread, from the room; the notifier stays here.
	const auto makeChat = [roomId]() -> QSharedPointer<ChatCore> {
		const auto coreModel = CoreModel::getInstance();
		const auto sipCore = coreModel ? coreModel->getCore() : nullptr;
		if (!sipCore) return nullptr;
		for (const auto &room : sipCore->getChatRooms())
			if (Utils::cppStringToQString(room->getIdentifier()) == roomId) return ChatCore::create(room);
		return nullptr;
	};
	// Two hops: the conversation is made on the core model's side, then the answer comes back to
	// the notifier for the part that needs the GUI thread.
	requestInThread(CoreModel::getInstance().get(), notifier.data(), makeChat,
	                [text, senderName](Notifier *shown, QSharedPointer<ChatCore> chat) {
		                if (chat) postMessageNotification(shown, text, chat, senderName);
	                });
}

void Notifier::postMessageNotification(QPointer<Notifier> notifier, const QString &text, QSharedPointer<ChatCore> chat,
                                       const QString &senderName) {
	if (!notifier) return;
	Thread::checkMainThread(notifier->getClassName());
	// Announced before the do-not-disturb test, so the announcement is made in that mode too.
	AccessibilityHelper::announceMessage(tr("new_message_alert_accessible_name").arg(chat->getTitle()));
	auto settings = SettingsCore::getCurrent();
	if (settings && settings->dndEnabled()) return;
	// Made only after the last early return, so the one path that must delete it is a missing back
	// end.
	auto *gui = new ChatGui(chat);
	QVariantMap map;
	map["message"] = text;
	// Despite its key this carries the sender's display name; the conversation's address is under
	// `chatRoomAddress`.
	map["remoteAddress"] = senderName;
	map["chatRoomName"] = chat->getTitle();
	map["chatRoomAddress"] = chat->getPeerAddress();
	map["avatarUri"] = chat->getAvatarUri();
	map["isGroupChat"] = chat->getIsGroupChat();
	map["chat"] = QVariant::fromValue(gui);
	// Without a back end the handle has no one to hold it.
	if (!notifier->createNotification(AbstractNotificationBackend::ReceivedMessage, map)) delete gui;
}
