#pragma once

// The application's core in the SIP thread and a peer core of our library in this
// thread: one-to-one rooms between them, messages both ways, and the message,
// timeline and content objects built from them as the application builds them.

#include "../account/AccountFixture.h"
#include "../common/PopupWindow.h"
#include "../vantrope/CallFixtures.h"
#include "core/chat/ChatMessageCore.h"
#include "core/chat/EventLogCore.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/EventLog.h"

#include <QDir>
#include <QTemporaryDir>

namespace chatmessagefixture {

using namespace accountfixture;

// The core speaks as sip:me on a port chosen here, so that peers answer it there.
inline bool startCore() {
	const quint16 port = testpeers::freePort();
	return start(QString("[sip]\nsip_udp_port=%1\ncontact=sip:me@127.0.0.1:%1\n[storage]\nuri=%2/chat.db\n")
	                 .arg(port)
	                 .arg(QDir::homePath()) +
	             callfixtures::kNullDevices);
}

inline int corePort() {
	return fromSipThread([]() { return core()->getConfig()->getInt("sip", "sip_udp_port", 0); });
}

inline QString ownAddress(const QString &user = "me") {
	return QString("sip:%1@127.0.0.1:%2").arg(user).arg(corePort());
}

// SIP thread: the application's room with the peer, made when missing.
inline std::shared_ptr<vantrope::ChatRoom> roomWith(const callfixtures::Peer &peer) {
	return callfixtures::basicChatRoom(core(), peer.uri().toStdString());
}

// Sends `text` from the application's core; the library message, not yet delivered.
inline std::shared_ptr<vantrope::ChatMessage> sendFromApp(const callfixtures::Peer &peer, const QString &text) {
	return fromSipThread([&peer, text]() {
		auto message = roomWith(peer)->createMessageFromUtf8(text.toStdString());
		message->send();
		return message;
	});
}

// Sends `text` from the peer and waits until the application's room holds it.
inline std::shared_ptr<vantrope::ChatMessage> receiveFromPeer(callfixtures::Peer &peer, const QString &text) {
	auto room = callfixtures::basicChatRoom(peer.core(), ownAddress().toStdString());
	room->createMessageFromUtf8(text.toStdString())->send();
	std::shared_ptr<vantrope::ChatMessage> received;
	const bool came = QTest::qWaitFor(
	    [&]() {
		    received = fromSipThread([text]() -> std::shared_ptr<vantrope::ChatMessage> {
			    for (const auto &room : core()->getChatRooms()) {
				    auto last = room->getLastMessageInHistory();
				    if (last && !last->isOutgoing() && last->getUtf8Text() == text.toStdString()) return last;
			    }
			    return nullptr;
		    });
		    return received != nullptr;
	    },
	    5000);
	return came ? received : nullptr;
}

// The peer's copy of the newest message with this text, either way.
inline std::shared_ptr<vantrope::ChatMessage> peerMessage(const callfixtures::Peer &peer, const QString &text) {
	for (const auto &room : peer.core()->getChatRooms())
		for (const auto &event : room->getHistory())
			if (auto message = event->getChatMessage(); message && message->getUtf8Text() == text.toStdString())
				return message;
	return nullptr;
}

inline QSharedPointer<ChatMessageCore> messageCore(const std::shared_ptr<vantrope::ChatMessage> &message) {
	return fromSipThread([message]() { return ChatMessageCore::create(message); });
}

inline QSharedPointer<EventLogCore> eventCore(const std::shared_ptr<vantrope::ChatMessage> &message) {
	return fromSipThread([message]() { return EventLogCore::create(message->getEventLog(), message->getChatRoom()); });
}

} // namespace chatmessagefixture
