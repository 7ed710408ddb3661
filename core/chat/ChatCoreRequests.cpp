// What the views ask of a conversation: each request copies its arguments in the GUI thread,
// does the work on the room's model in the SIP thread and, when something comes back, stores
// it here in the GUI thread.

#include "app/App.h"
#include "app/LogCategories.h"
#include "app/thread/SafeConnection.h"
#include "app/thread/Thread.h"
#include "core/chat/ChatCore.h"
#include "model/chat/ChatMessageContentModel.h"
#include "model/chat/ChatMessageModel.h"
#include "model/chat/ChatModel.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "tool/Utils.h"
#include "vantrope/ChatRoom.h"

#include <QQuickWindow>

void ChatCore::setSelf(QSharedPointer<ChatCore> me) {
	mChatModelConnection = ModelConnection::create(me, mChatModel);
	connectRequests();
	connectEvents();
	mCoreModelConnection = CoreConnection::create(me, CoreModel::getInstance());
	if (!CoreModel::getInstance()) return;
	auto core = this;
	// A contact made for the peer later names the conversation; one that exists already is followed by its updates.
	if (!ToolModel::findFriendByAddressText(getPeerAddress()))
		mCoreModelConnection->connectModelSignal(
		    &CoreModel::friendCreated,
		    [core](const std::shared_ptr<vantrope::Friend> &contact) { core->updateInfo(contact, false); });
	mCoreModelConnection->connectModelSignal(
	    &CoreModel::friendUpdated,
	    [core](const std::shared_ptr<vantrope::Friend> &contact) { core->updateInfo(contact, false); });
	mCoreModelConnection->connectModelSignal(
	    &CoreModel::friendRemoved,
	    [core](const std::shared_ptr<vantrope::Friend> &contact) { core->updateInfo(contact, true); });
}

void ChatCore::connectRequests() {
	auto core = this;
	auto &connection = mChatModelConnection;
	connection->connectCoreSignal(&ChatCore::lDeleteHistory, [core]() {
		core->mChatModelConnection->postToModel([core]() { core->mChatModel->deleteHistory(); });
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
	connection->connectCoreSignal(&ChatCore::lSendTextMessage, [core](QString message) {
		if (Utils::isEmptyMessage(message)) return;
		core->mChatModelConnection->postToModel([core, message]() {
			if (auto sent = core->mChatModel->createTextMessage(message)) sent->send();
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
	QQuickWindow *window = Utils::getLastActiveWindow();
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
