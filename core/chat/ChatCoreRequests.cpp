// What the views ask of a conversation: each request copies its arguments in the GUI thread,
// does the work on the room's model in the SIP thread and, when something comes back, stores
// it here in the GUI thread.

#include "base/LogCategories.h"
#include "base/text/MessageText.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "core/WindowAccess.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatMessageContentCore.h"
#include "core/chat/ChatMessageContentGui.h"
#include "core/chat/ChatMessageCore.h"
#include "core/chat/ChatMessageGui.h"
#include "core/chat/EventLogCore.h"
#include "model/chat/ChatMessageContentModel.h"
#include "model/chat/ChatMessageModel.h"
#include "model/chat/ChatModel.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/ChatRoom.h"

#include <QQuickWindow>

void ChatCore::setSelf(QSharedPointer<ChatCore> me) {
	mChatModelConnection = ModelConnection::create(me, mChatModel);
	connectRequests();
	connectEvents();
	mCoreModelConnection = CoreConnection::create(me, CoreModel::getInstance());
	if (!CoreModel::getInstance()) return;
	// The contact handlers run in the SIP thread, where this conversation may be going away: they hold
	// its model weakly and reach the conversation through a post only.
	auto follow = [core = this, weak = mChatModelConnection.toWeakRef(),
	               model = std::weak_ptr<ChatModel>(mChatModel)](bool removed) {
		return [core, weak, model, removed](const std::shared_ptr<vantrope::Friend> &contact) {
			if (auto held = model.lock()) updateInfo(core, weak, held->getMonitor(), contact, removed);
		};
	};
	// A contact made for the peer later names the conversation; one that exists already is followed by its updates.
	if (!ToolModel::findFriendByAddressText(getPeerAddress()))
		mCoreModelConnection->connectModelSignal(&CoreModel::friendCreated, follow(false));
	mCoreModelConnection->connectModelSignal(&CoreModel::friendUpdated, follow(false));
	mCoreModelConnection->connectModelSignal(&CoreModel::friendRemoved, follow(true));
}

namespace {
// SIP thread: sends `message` and hands its history event to the timeline through `core`.
void sendAndInsert(ChatCore *core, const std::shared_ptr<ChatModel> &model,
                   const QSharedPointer<SafeConnection<ChatCore, ChatModel>> &connection,
                   const std::shared_ptr<vantrope::ChatMessage> &message) {
	if (!message) return;
	message->send();
	auto event = message->getEventLog();
	if (!event) {
		qCWarning(lcChat).noquote() << core->log("associated event log is null, do not add");
		return;
	}
	auto eventCore = EventLogCore::create(event, model->getMonitor());
	connection->postToCore([core, eventCore]() { emit core->eventsInserted({eventCore}); });
}
} // namespace

void ChatCore::connectRequests() {
	auto core = this;
	auto &connection = mChatModelConnection;
	connection->connectCoreSignal(&ChatCore::lDeleteHistory, [core]() {
		core->mChatModelConnection->postToModel([core]() { core->mChatModel->deleteHistory(); });
	});
	connection->connectCoreSignal(&ChatCore::lDeleteMessage, [core](ChatMessageGui *message) {
		auto messageCore = message ? message->getSharedCore() : nullptr;
		core->mChatModelConnection->postToModel([core, messageCore]() {
			auto messageModel = messageCore ? messageCore->getModel() : nullptr;
			if (messageModel) core->mChatModel->deleteMessage(messageModel->getMonitor());
		});
	});
	connection->connectCoreSignal(&ChatCore::lLeave, [core]() {
		core->mChatModelConnection->postToModel([core]() { core->mChatModel->leave(); });
	});
	connection->connectCoreSignal(&ChatCore::lUpdateUnreadCount, [core]() {
		core->mChatModelConnection->postToModel([core]() {
			const int count = core->mChatModel->getUnreadMessagesCount();
			core->mChatModelConnection->postToCore([core, count]() { core->setUnreadMessagesCount(count); });
		});
	});
	connection->connectCoreSignal(&ChatCore::lUpdateLastUpdatedTime, [core]() {
		core->mChatModelConnection->postToModel([core]() {
			const QDateTime time = core->mChatModel->getLastUpdateTime();
			core->mChatModelConnection->postToCore([core, time]() { core->setLastUpdatedTime(time); });
		});
	});
	connection->connectCoreSignal(&ChatCore::lDelete, [core]() {
		core->mChatModelConnection->postToModel([core]() { core->mChatModel->deleteChatRoom(); });
	});
	connection->connectCoreSignal(&ChatCore::lMarkAsRead, [core]() { core->markAsReadWhenActive(); });
	connection->connectCoreSignal(&ChatCore::lUpdateLastMessage, [core]() {
		auto held = core->mLastMessage ? core->mLastMessage->getModel() : nullptr;
		core->mChatModelConnection->postToModel([core, held]() {
			auto newest = core->mChatModel->getLastMessageInHistory();
			if (!newest || (held && held->getMonitor() == newest)) return;
			auto messageCore = ChatMessageCore::create(newest);
			core->mChatModelConnection->postToCore([core, messageCore]() { core->setLastMessage(messageCore); });
		});
	});
	connection->connectCoreSignal(&ChatCore::lSendTextMessage, [core](QString message) {
		if (MessageText::isEmptyMessage(message)) return;
		core->mChatModelConnection->postToModel([core, message]() {
			sendAndInsert(core, core->mChatModel, core->mChatModelConnection,
			              core->mChatModel->createTextMessage(message));
		});
	});
	connection->connectCoreSignal(&ChatCore::lSendMessage, [core](QString message, QVariantList files) {
		if (MessageText::isEmptyMessage(message) && files.isEmpty()) return;
		QList<std::shared_ptr<ChatMessageContentModel>> contents;
		for (const auto &file : std::as_const(files)) {
			auto *handle = file.value<ChatMessageContentGui *>();
			if (!handle && file.canConvert<QObject *>())
				handle = qobject_cast<ChatMessageContentGui *>(file.value<QObject *>());
			if (handle && handle->getCore()) contents << handle->getCore()->getContentModel();
		}
		core->mChatModelConnection->postToModel([core, message, contents]() {
			sendAndInsert(core, core->mChatModel, core->mChatModelConnection,
			              core->mChatModel->createMessage(message, contents));
		});
	});
	connection->connectCoreSignal(&ChatCore::lCompose, [core]() {
		core->mChatModelConnection->postToModel([core]() { core->mChatModel->compose(); });
	});
	connection->connectCoreSignal(&ChatCore::lSetMuted, [core](bool muted) {
		core->mChatModelConnection->postToModel([core, muted]() { core->mChatModel->setMuted(muted); });
	});
	connection->connectCoreSignal(&ChatCore::lSetEphemeralLifetime, [core](int time) {
		core->mChatModelConnection->postToModel([core, time]() { core->mChatModel->setEphemeralLifetime(time); });
	});
	connection->connectCoreSignal(&ChatCore::lSetSubject, [core](QString subject) {
		core->mChatModelConnection->postToModel([core, subject]() { core->mChatModel->setSubject(subject); });
	});
	connection->connectCoreSignal(&ChatCore::lRemoveParticipant, [core](QString sipAddress) {
		core->mChatModelConnection->postToModel(
		    [core, sipAddress]() { core->mChatModel->removeParticipant(sipAddress); });
	});
	connection->connectCoreSignal(&ChatCore::lSetParticipantsAddresses, [core](QStringList addresses) {
		core->mChatModelConnection->postToModel(
		    [core, addresses]() { core->mChatModel->setParticipantAddresses(addresses); });
	});
	connection->connectCoreSignal(&ChatCore::lToggleParticipantAdminStatus, [core](QString sipAddress) {
		core->mChatModelConnection->postToModel(
		    [core, sipAddress]() { core->mChatModel->toggleParticipantAdminStatus(sipAddress); });
	});
}

// The room is read once the window the user last used is active: at once when it is, else at its
// next activation, however many requests came meanwhile.
void ChatCore::markAsReadWhenActive() {
	auto core = this;
	auto markAsRead = [core]() {
		core->mChatModelConnection->postToModel([core]() { core->mChatModel->markAsRead(); });
	};
	QQuickWindow *window = WindowAccess::getLastActiveWindow();
	if (!window) return;
	if (window->isActive()) {
		markAsRead();
		return;
	}
	connect(window, &QQuickWindow::activeChanged, this, [core, window, markAsRead]() {
		if (!window->isActive()) return;
		QObject::disconnect(window, &QQuickWindow::activeChanged, core, nullptr);
		markAsRead();
	});
}
