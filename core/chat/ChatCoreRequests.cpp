// The conversation's links, and what the views ask of it: each request copies its arguments in the
// GUI thread and does the work on the room's model in the SIP thread; what comes back, the bridge
// hands over to be stored here in the GUI thread.

#include "base/text/MessageText.h"
#include "base/thread/Bridge.h"
#include "base/thread/SafeConnection.h"
#include "core/WindowAccess.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatCoreBridge.h"
#include "core/chat/ChatMessageContentCore.h"
#include "core/chat/ChatMessageContentGui.h"
#include "core/chat/ChatMessageCore.h"
#include "core/chat/ChatMessageGui.h"
#include "model/chat/ChatMessageContentModel.h"
#include "model/chat/ChatMessageModel.h"
#include "model/chat/ChatModel.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"

#include <QQuickWindow>

void ChatCore::setSelf(QSharedPointer<ChatCore> me) {
	mChatModelConnection = ModelConnection::create(me, mChatModel);
	mBridge = makeBridge<ChatCoreBridge>(mChatModelConnection.toWeakRef(), mChatModel, static_cast<const void *>(this));
	connectRequests();
	connectEvents();
	mCoreModelConnection = CoreConnection::create(me, CoreModel::getInstance());
	if (!CoreModel::getInstance()) return;
	// A contact made for the peer later names the conversation; one that exists already is followed by its updates.
	if (!ToolModel::findFriendByAddressText(getPeerAddress()))
		mCoreModelConnection->connectModelSignal(&CoreModel::friendCreated,
		                                         onBridge(mBridge, &ChatCoreBridge::onFriendChanged));
	mCoreModelConnection->connectModelSignal(&CoreModel::friendUpdated,
	                                         onBridge(mBridge, &ChatCoreBridge::onFriendChanged));
	mCoreModelConnection->connectModelSignal(&CoreModel::friendRemoved,
	                                         onBridge(mBridge, &ChatCoreBridge::onFriendRemoved));
}

// The room's news are heard by the bridge, in the SIP thread.
void ChatCore::connectEvents() {
	auto &connection = mChatModelConnection;
	const auto &bridge = mBridge;
	connection->connectModelSignal(&ChatModel::historyDeleted, onBridge(bridge, &ChatCoreBridge::onHistoryDeleted));
	connection->connectModelSignal(&ChatModel::stateChanged, onBridge(bridge, &ChatCoreBridge::onStateChanged));
	connection->connectModelSignal(&ChatModel::conferenceJoined, onBridge(bridge, &ChatCoreBridge::onConferenceJoined));
	connection->connectModelSignal(&ChatModel::newEvent, onBridge(bridge, &ChatCoreBridge::onNewEvent));
	connection->connectModelSignal(&ChatModel::chatMessagesReceived,
	                               onBridge(bridge, &ChatCoreBridge::onChatMessagesReceived));
	connection->connectModelSignal(&ChatModel::chatMessageSent, onBridge(bridge, &ChatCoreBridge::onChatMessageSent));
	connection->connectModelSignal(&ChatModel::messagesRead, onBridge(bridge, &ChatCoreBridge::onMessagesRead));
	connection->connectModelSignal(&ChatModel::isComposingReceived,
	                               onBridge(bridge, &ChatCoreBridge::onComposingReceived));
	connection->connectModelSignal(&ChatModel::mutedChanged, onBridge(bridge, &ChatCoreBridge::onMutedChanged));
	connection->connectModelSignal(&ChatModel::ephemeralEnableChanged,
	                               onBridge(bridge, &ChatCoreBridge::onEphemeralEnableChanged));
	connection->connectModelSignal(&ChatModel::ephemeralLifetimeChanged,
	                               onBridge(bridge, &ChatCoreBridge::onEphemeralLifetimeChanged));
	connection->connectModelSignal(&ChatModel::subjectChanged, onBridge(bridge, &ChatCoreBridge::onSubjectChanged));
	connection->connectModelSignal(&ChatModel::participantAdded,
	                               onBridge(bridge, &ChatCoreBridge::onParticipantsChanged));
	connection->connectModelSignal(&ChatModel::participantRemoved,
	                               onBridge(bridge, &ChatCoreBridge::onParticipantsChanged));
	connection->connectModelSignal(&ChatModel::participantAdminStatusChanged,
	                               onBridge(bridge, &ChatCoreBridge::onParticipantAdminStatusChanged));
	connection->connectModelSignal(&ChatModel::participantAddressesChanged,
	                               onBridge(bridge, &ChatCoreBridge::onParticipantAddressesChanged));
}

// Requests with no answer are jobs on the model; those that bring something back go to the bridge.
void ChatCore::connectRequests() {
	auto core = this;
	auto &connection = mChatModelConnection;
	auto onModel = [core](auto job) { core->mChatModelConnection->postToModel(std::move(job)); };
	auto viaBridge = [core](auto job) { toBridge(core->mChatModelConnection, core->mBridge, std::move(job)); };
	connection->connectCoreSignal(&ChatCore::lDeleteHistory,
	                              [onModel]() { onModel([](ChatModel &model) { model.deleteHistory(); }); });
	connection->connectCoreSignal(&ChatCore::lDeleteMessage, [onModel](ChatMessageGui *message) {
		auto messageCore = message ? message->getSharedCore() : nullptr;
		auto messageModel = messageCore ? messageCore->getModel() : nullptr;
		onModel([messageModel](ChatModel &model) {
			if (messageModel) model.deleteMessage(messageModel->getMonitor());
		});
	});
	connection->connectCoreSignal(&ChatCore::lLeave, [onModel]() { onModel([](ChatModel &model) { model.leave(); }); });
	connection->connectCoreSignal(&ChatCore::lUpdateUnreadCount, [viaBridge]() {
		viaBridge([](ChatCoreBridge &bridge) { bridge.updateUnreadCount(); });
	});
	connection->connectCoreSignal(&ChatCore::lUpdateLastUpdatedTime, [viaBridge]() {
		viaBridge([](ChatCoreBridge &bridge) { bridge.updateLastUpdatedTime(); });
	});
	connection->connectCoreSignal(&ChatCore::lDelete,
	                              [onModel]() { onModel([](ChatModel &model) { model.deleteChatRoom(); }); });
	connection->connectCoreSignal(&ChatCore::lMarkAsRead, [core]() { core->markAsReadWhenActive(); });
	connection->connectCoreSignal(&ChatCore::lUpdateLastMessage, [core, viaBridge]() {
		auto held = core->mLastMessage ? core->mLastMessage->getModel() : nullptr;
		viaBridge([held](ChatCoreBridge &bridge) { bridge.updateLastMessage(held); });
	});
	connection->connectCoreSignal(&ChatCore::lSendTextMessage, [viaBridge](QString message) {
		if (MessageText::isEmptyMessage(message)) return;
		viaBridge([message](ChatCoreBridge &bridge) { bridge.sendTextMessage(message); });
	});
	connection->connectCoreSignal(&ChatCore::lSendMessage, [viaBridge](QString message, QVariantList files) {
		if (MessageText::isEmptyMessage(message) && files.isEmpty()) return;
		QList<std::shared_ptr<ChatMessageContentModel>> contents;
		for (const auto &file : std::as_const(files)) {
			auto *handle = file.value<ChatMessageContentGui *>();
			if (!handle && file.canConvert<QObject *>())
				handle = qobject_cast<ChatMessageContentGui *>(file.value<QObject *>());
			if (handle && handle->getCore()) contents << handle->getCore()->getContentModel();
		}
		viaBridge([message, contents](ChatCoreBridge &bridge) { bridge.sendMessage(message, contents); });
	});
	connection->connectCoreSignal(&ChatCore::lCompose,
	                              [onModel]() { onModel([](ChatModel &model) { model.compose(); }); });
	connection->connectCoreSignal(
	    &ChatCore::lSetMuted, [onModel](bool muted) { onModel([muted](ChatModel &model) { model.setMuted(muted); }); });
	connection->connectCoreSignal(&ChatCore::lSetEphemeralLifetime, [onModel](int time) {
		onModel([time](ChatModel &model) { model.setEphemeralLifetime(time); });
	});
	connection->connectCoreSignal(&ChatCore::lSetSubject, [onModel](QString subject) {
		onModel([subject](ChatModel &model) { model.setSubject(subject); });
	});
	connection->connectCoreSignal(&ChatCore::lRemoveParticipant, [onModel](QString sipAddress) {
		onModel([sipAddress](ChatModel &model) { model.removeParticipant(sipAddress); });
	});
	connection->connectCoreSignal(&ChatCore::lSetParticipantsAddresses, [onModel](QStringList addresses) {
		onModel([addresses](ChatModel &model) { model.setParticipantAddresses(addresses); });
	});
	connection->connectCoreSignal(&ChatCore::lToggleParticipantAdminStatus, [onModel](QString sipAddress) {
		onModel([sipAddress](ChatModel &model) { model.toggleParticipantAdminStatus(sipAddress); });
	});
}

// The room is read once the window the user last used is active: at once when it is, else at its
// next activation, however many requests came meanwhile.
void ChatCore::markAsReadWhenActive() {
	auto core = this;
	auto markAsRead = [core]() {
		core->mChatModelConnection->postToModel([](ChatModel &model) { model.markAsRead(); });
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
