// What the room tells its conversation, and the requests that bring something back: each runs in
// the SIP thread, reads what it needs there and hands the values over; the conversation changes
// only in the GUI thread, inside the job.
#include "core/chat/ChatCoreBridge.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "core/InformationPopup.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatMessageCore.h"
#include "core/chat/EventLogCore.h"
#include "core/participant/ParticipantCore.h"
#include "model/chat/ChatMessageModel.h"
#include "model/chat/ChatModel.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/EventLog.h"
#include "vantrope/Friend.h"
#include "vantrope/Participant.h"

// Its lines are the conversation's: they keep its name.
QString ChatCoreBridge::getClassName() const {
	return QStringLiteral("ChatCore");
}

ChatCoreBridge::ChatCoreBridge(Road road, std::shared_ptr<ChatModel> model, const void *printable) :
    Bridge(std::move(road)), mModel(std::move(model)), mPrintable(printable) {}

ChatCoreBridge::~ChatCoreBridge() = default;

bool ChatCoreBridge::isOwnRoom(const Room &room) const {
	return room == mModel->getMonitor();
}

//--------------------------------------------------------------------------------------------------
// Requests that bring something back.

void ChatCoreBridge::updateUnreadCount() {
	const int count = mModel->getUnreadMessagesCount();
	toCore([count](ChatCore &core) { core.setUnreadMessagesCount(count); });
}

void ChatCoreBridge::updateLastUpdatedTime() {
	const QDateTime time = mModel->getLastUpdateTime();
	toCore([time](ChatCore &core) { core.setLastUpdatedTime(time); });
}

void ChatCoreBridge::updateLastMessage(const std::shared_ptr<ChatMessageModel> &held) {
	auto newest = mModel->getLastMessageInHistory();
	if (!newest || (held && held->getMonitor() == newest)) return;
	auto messageCore = ChatMessageCore::create(newest);
	toCore([messageCore](ChatCore &core) { core.setLastMessage(messageCore); });
}

void ChatCoreBridge::sendTextMessage(const QString &text) {
	sendAndInsert(mModel->createTextMessage(text));
}

void ChatCoreBridge::sendMessage(const QString &text, const QList<std::shared_ptr<ChatMessageContentModel>> &files) {
	sendAndInsert(mModel->createMessage(text, files));
}

void ChatCoreBridge::sendAndInsert(const std::shared_ptr<vantrope::ChatMessage> &message) {
	if (!message) return;
	message->send();
	auto event = message->getEventLog();
	if (!event) {
		qCWarning(lcChat).noquote() << log("associated event log is null, do not add");
		return;
	}
	insertSent(event);
}

void ChatCoreBridge::insertSent(const std::shared_ptr<vantrope::EventLog> &event) {
	auto eventCore = EventLogCore::create(event, mModel->getMonitor());
	toCore([eventCore](ChatCore &core) { emit core.eventsInserted({eventCore}); });
}

//--------------------------------------------------------------------------------------------------
// The contacts.

void ChatCoreBridge::updateInfo(const std::shared_ptr<vantrope::Friend> &contact, bool removed) {
	Q_UNUSED(removed)
	Thread::checkSipThread(log(Q_FUNC_INFO));
	const auto chatRoom = mModel->getMonitor();
	if (!chatRoom || !contact) return;
	const auto peer = ToolModel::interpretUrl(ChatCore::peerAddressOf(chatRoom));
	if (!peer) return;
	bool concerned = false;
	for (const auto &address : contact->getAddresses())
		if (address && address->weakEqual(peer)) {
			concerned = true;
			break;
		}
	if (!concerned) return;
	QString title;
	if (!ChatCore::titleOf(chatRoom, &title)) return;
	toCore([title](ChatCore &core) {
		core.setTitle(title);
		core.setAvatarUri(title);
	});
}

void ChatCoreBridge::onFriendChanged(const std::shared_ptr<vantrope::Friend> &contact) {
	updateInfo(contact, false);
}

void ChatCoreBridge::onFriendRemoved(const std::shared_ptr<vantrope::Friend> &contact) {
	updateInfo(contact, true);
}

//--------------------------------------------------------------------------------------------------
// The room's news.

void ChatCoreBridge::onHistoryDeleted() {
	toCore([](ChatCore &core) {
		emit core.eventListCleared();
		InformationPopup::show(ChatCore::tr("info_toast_deleted_title"),
		                       ChatCore::tr("info_toast_deleted_message_history"), true);
	});
}

void ChatCoreBridge::onStateChanged(const Room &room, vantrope::ChatRoom::State newState) {
	const auto state = VantropeEnums::chatRoomStateFromSip(newState);
	const bool roomReadOnly = room->isReadOnly();
	const bool deleted = newState == vantrope::ChatRoom::State::Deleted;
	toCore([state, roomReadOnly, deleted](ChatCore &core) {
		if (deleted) emit core.deleted();
		core.setChatRoomState(state);
		core.setIsReadOnly(core.readOnlyOf(roomReadOnly));
	});
}

void ChatCoreBridge::onConferenceJoined(const Room &room, const Event &) {
	auto participants = ChatCore::buildParticipants(room);
	if (room->hasCapability(vantrope::ChatRoom::CapabilityOneToOne)) {
		QString title;
		const auto remote = room->getParticipants();
		if (!remote.empty() && remote.front()) title = ToolModel::getDisplayNameOfAddress(remote.front()->getAddress());
		const QString peer = ChatCore::peerAddressOf(room);
		toCore([title, peer](ChatCore &core) {
			if (!peer.isEmpty()) core.setPeerAddress(peer);
			core.setTitle(title);
			core.setAvatarUri(title);
			emit core.conferenceJoined();
		});
	}
	// A group's subject comes with the state of the conference it joined, which announces no change of it.
	if (room->hasCapability(vantrope::ChatRoom::CapabilityConference)) {
		QString title;
		ChatCore::titleOf(room, &title);
		toCore([title](ChatCore &core) {
			core.setTitle(title);
			core.setAvatarUri(title);
		});
	}
	const bool admin = ChatCore::isMeAdmin(room);
	toCore([participants, admin](ChatCore &core) {
		core.setParticipants(participants);
		core.setMeAdmin(admin);
	});
}

void ChatCoreBridge::onNewEvent(const Room &room, const Event &event) {
	if (!isOwnRoom(room) || !event) return;
	if (EventLogCore::isEventHandled(event, room)) {
		qCDebug(lcChat).noquote() << log("EVENT LOG RECEIVED IN CHATROOM") << mPrintable << mModel->getTitle();
		auto eventCore = EventLogCore::create(std::const_pointer_cast<vantrope::EventLog>(event), room);
		toCore([eventCore](ChatCore &core) { emit core.eventsInserted({eventCore}); });
	}
	toCore([](ChatCore &core) { emit core.lUpdateLastUpdatedTime(); });
}

void ChatCoreBridge::onChatMessagesReceived(const Room &room,
                                            const std::list<std::shared_ptr<vantrope::EventLog>> &eventLogs) {
	if (!isOwnRoom(room)) return;
	qCInfo(lcChat).noquote() << log("Chat message received in chatroom") << mPrintable << mModel->getTitle();
	QList<QSharedPointer<EventLogCore>> events;
	for (const auto &event : eventLogs) {
		if (!event) {
			qCWarning(lcChat).noquote() << log("Event log is null, continue");
			continue;
		}
		events << EventLogCore::create(event, room);
	}
	toCore([events](ChatCore &core) {
		emit core.eventsInserted(events);
		emit core.lUpdateUnreadCount();
		emit core.lUpdateLastUpdatedTime();
	});
}

void ChatCoreBridge::onChatMessageSent(const Room &room, const Event &event) {
	if (!isOwnRoom(room)) return;
	qCInfo(lcChat).noquote() << log("Chat message sent in chatroom") << mPrintable << mModel->getTitle();
	// Sent through another object of the same room: this one learns of it here only.
	toCore([](ChatCore &core) {
		emit core.lUpdateLastMessage();
		emit core.lUpdateLastUpdatedTime();
	});
	if (!event) {
		qCWarning(lcChat).noquote() << log("message sent : event log is null");
		return;
	}
	if (auto coreModel = CoreModel::getInstance()) emit coreModel->messageSent(coreModel->getCore(), room, event);
}

void ChatCoreBridge::onMessagesRead() {
	updateUnreadCount();
}

void ChatCoreBridge::onComposingReceived(const Room &room,
                                         const std::shared_ptr<const vantrope::Address> &remoteAddress,
                                         bool isComposing) {
	if (!isOwnRoom(room)) return;
	const QString name = isComposing ? ToolModel::getDisplayNameOfAddress(remoteAddress) : QString();
	const QString address =
	    remoteAddress ? StringConversion::cppStringToQString(remoteAddress->asStringUriOnly()) : QString();
	toCore([name, address](ChatCore &core) {
		core.setComposingName(name);
		core.setComposingAddress(address);
	});
}

void ChatCoreBridge::onMutedChanged(bool muted) {
	toCore([muted](ChatCore &core) { core.storeMuted(muted); });
}

void ChatCoreBridge::onEphemeralEnableChanged(bool enable) {
	toCore([enable](ChatCore &core) { core.storeEphemeralEnabled(enable); });
}

void ChatCoreBridge::onEphemeralLifetimeChanged(int time) {
	toCore([time](ChatCore &core) { core.storeEphemeralLifetime(time); });
}

void ChatCoreBridge::onSubjectChanged(const Room &room, const Event &) {
	QString title;
	ChatCore::titleOf(room, &title);
	toCore([title](ChatCore &core) { core.setTitle(title); });
}

void ChatCoreBridge::onParticipantsChanged(const Room &room, const Event &) {
	auto participants = ChatCore::buildParticipants(room);
	toCore([participants](ChatCore &core) { core.setParticipants(participants); });
}

void ChatCoreBridge::onParticipantAdminStatusChanged(const Room &room, const Event &) {
	auto participants = ChatCore::buildParticipants(room);
	const bool admin = ChatCore::isMeAdmin(room);
	toCore([participants, admin](ChatCore &core) {
		core.setParticipants(participants);
		core.setMeAdmin(admin);
	});
}

void ChatCoreBridge::onParticipantAddressesChanged(const Room &, bool success) {
	toCore([success](ChatCore &core) { emit core.participantAddressesChanged(success); });
}
