// What the room tells its conversation: each handler runs in the SIP thread, reads what it
// needs there and posts the values; the conversation changes only in the GUI thread.

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/SafeConnection.h"
#include "base/thread/Thread.h"
#include "core/InformationPopup.h"
#include "core/chat/ChatCore.h"
#include "core/chat/EventLogCore.h"
#include "core/participant/ParticipantCore.h"
#include "model/chat/ChatModel.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/EventLog.h"
#include "vantrope/Participant.h"

using Room = std::shared_ptr<vantrope::ChatRoom>;
using Event = std::shared_ptr<const vantrope::EventLog>;

void ChatCore::connectEvents() {
	auto core = this;
	auto &connection = mChatModelConnection;
	// The handlers run in the SIP thread, where this conversation may be going away meanwhile: they
	// read the room and the model (the sender, alive while it emits) and touch `core` only inside
	// the posted job, which runs once the connection holds both ends.
	const QWeakPointer<ModelConnection> weak = connection;
	ChatModel *model = mChatModel.get();
	const QString logFormat = this->logFormat();
	auto post = [weak](auto job) { ModelConnection::postToCoreIfAlive(weak, std::move(job)); };
	auto ownRoom = [model](const Room &room) { return room == model->getMonitor(); };
	// The conversation's address for a log line: printing the object itself would read it.
	const void *printable = this;

	connection->connectModelSignal(&ChatModel::historyDeleted, [core, post]() {
		post([core]() {
			emit core->eventListCleared();
			InformationPopup::show(tr("info_toast_deleted_title"), tr("info_toast_deleted_message_history"), true);
		});
	});
	connection->connectModelSignal(&ChatModel::stateChanged,
	                               [core, post](const Room &room, vantrope::ChatRoom::State newState) {
		                               const auto state = VantropeEnums::chatRoomStateFromSip(newState);
		                               const bool roomReadOnly = room->isReadOnly();
		                               const bool deleted = newState == vantrope::ChatRoom::State::Deleted;
		                               post([core, state, roomReadOnly, deleted]() {
			                               if (deleted) emit core->deleted();
			                               core->setChatRoomState(state);
			                               core->setIsReadOnly(core->readOnlyOf(roomReadOnly));
		                               });
	                               });
	connection->connectModelSignal(&ChatModel::conferenceJoined, [core, post](const Room &room, const Event &) {
		auto participants = buildParticipants(room);
		if (room->hasCapability(vantrope::ChatRoom::CapabilityOneToOne)) {
			QString title;
			const auto remote = room->getParticipants();
			if (!remote.empty() && remote.front())
				title = ToolModel::getDisplayNameOfAddress(remote.front()->getAddress());
			const QString peer = peerAddressOf(room);
			post([core, title, peer]() {
				if (!peer.isEmpty()) core->setPeerAddress(peer);
				core->setTitle(title);
				core->setAvatarUri(title);
				emit core->conferenceJoined();
			});
		}
		const bool admin = isMeAdmin(room);
		post([core, participants, admin]() {
			core->setParticipants(participants);
			core->setMeAdmin(admin);
		});
	});
	connection->connectModelSignal(
	    &ChatModel::newEvent, [core, post, ownRoom, model, logFormat, printable](const Room &room, const Event &event) {
		    if (!ownRoom(room) || !event) return;
		    if (EventLogCore::isEventHandled(event, room)) {
			    qCDebug(lcChat).noquote()
			        << logFormat.arg("EVENT LOG RECEIVED IN CHATROOM") << printable << model->getTitle();
			    auto eventCore = EventLogCore::create(std::const_pointer_cast<vantrope::EventLog>(event), room);
			    post([core, eventCore]() { emit core->eventsInserted({eventCore}); });
		    }
		    post([core]() { emit core->lUpdateLastUpdatedTime(); });
	    });
	connection->connectModelSignal(
	    &ChatModel::chatMessagesReceived,
	    [core, post, ownRoom, model, logFormat,
	     printable](const Room &room, const std::list<std::shared_ptr<vantrope::EventLog>> &eventLogs) {
		    if (!ownRoom(room)) return;
		    qCInfo(lcChat).noquote() << logFormat.arg("Chat message received in chatroom") << printable
		                             << model->getTitle();
		    QList<QSharedPointer<EventLogCore>> events;
		    for (const auto &event : eventLogs) {
			    if (!event) {
				    qCWarning(lcChat).noquote() << logFormat.arg("Event log is null, continue");
				    continue;
			    }
			    events << EventLogCore::create(event, room);
		    }
		    post([core, events]() {
			    emit core->eventsInserted(events);
			    emit core->lUpdateUnreadCount();
			    emit core->lUpdateLastUpdatedTime();
		    });
	    });
	connection->connectModelSignal(&ChatModel::chatMessageSent, [core, post, ownRoom, model, logFormat,
	                                                             printable](const Room &room, const Event &event) {
		if (!ownRoom(room)) return;
		qCInfo(lcChat).noquote() << logFormat.arg("Chat message sent in chatroom") << printable << model->getTitle();
		// Sent through another object of the same room: this one learns of it here only.
		post([core]() {
			emit core->lUpdateLastMessage();
			emit core->lUpdateLastUpdatedTime();
		});
		if (!event) {
			qCWarning(lcChat).noquote() << logFormat.arg("message sent : event log is null");
			return;
		}
		if (auto coreModel = CoreModel::getInstance()) emit coreModel->messageSent(coreModel->getCore(), room, event);
	});
	connection->connectModelSignal(&ChatModel::messagesRead, [core, post, model]() {
		const int count = model->getUnreadMessagesCount();
		post([core, count]() { core->setUnreadMessagesCount(count); });
	});
	connection->connectModelSignal(
	    &ChatModel::isComposingReceived,
	    [core, post, ownRoom](const Room &room, const std::shared_ptr<const vantrope::Address> &remoteAddress,
	                          bool isComposing) {
		    if (!ownRoom(room)) return;
		    const QString name = isComposing ? ToolModel::getDisplayNameOfAddress(remoteAddress) : QString();
		    const QString address =
		        remoteAddress ? StringConversion::cppStringToQString(remoteAddress->asStringUriOnly()) : QString();
		    post([core, name, address]() {
			    core->setComposingName(name);
			    core->setComposingAddress(address);
		    });
	    });
	connection->connectModelSignal(&ChatModel::mutedChanged,
	                               [core, post](bool muted) { post([core, muted]() { core->storeMuted(muted); }); });
	connection->connectModelSignal(&ChatModel::ephemeralEnableChanged, [core, post](bool enable) {
		post([core, enable]() { core->storeEphemeralEnabled(enable); });
	});
	connection->connectModelSignal(&ChatModel::ephemeralLifetimeChanged, [core, post](int time) {
		post([core, time]() { core->storeEphemeralLifetime(time); });
	});
	connection->connectModelSignal(&ChatModel::subjectChanged, [core, post](const Room &room, const Event &) {
		QString title;
		titleOf(room, &title);
		post([core, title]() { core->setTitle(title); });
	});
	auto participantsChanged = [core, post](const Room &room, const Event &) {
		auto participants = buildParticipants(room);
		post([core, participants]() { core->setParticipants(participants); });
	};
	connection->connectModelSignal(&ChatModel::participantAdded, participantsChanged);
	connection->connectModelSignal(&ChatModel::participantRemoved, participantsChanged);
	connection->connectModelSignal(&ChatModel::participantAdminStatusChanged,
	                               [core, post](const Room &room, const Event &) {
		                               auto participants = buildParticipants(room);
		                               const bool admin = isMeAdmin(room);
		                               post([core, participants, admin]() {
			                               core->setParticipants(participants);
			                               core->setMeAdmin(admin);
		                               });
	                               });
	connection->connectModelSignal(&ChatModel::participantAddressesChanged, [core, post](const Room &, bool success) {
		post([core, success]() { emit core->participantAddressesChanged(success); });
	});
}
