#pragma once

// Chat as the program runs it: the application's core in the SIP thread with an account on the
// loopback, and peer cores of our library in this thread that talk to it over SIP MESSAGE.

#include "../account/AccountFixture.h"
#include "../vantrope/CallFixtures.h"
#include "../vantrope/ChatFiles.h"
#include "../vantrope/ServerProcess.h"
#include "base/thread/makeQObject_ptr.h"
#include "model/chat/ChatMessageContentModel.h"
#include "model/chat/ChatMessageModel.h"
#include "model/chat/ChatModel.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Config.h"
#include "vantrope/Content.h"
#include "vantrope/EventLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace chatfixture {

using namespace accountfixture;
using chatfixtures::digestOf;
using chatfixtures::fileContent;
using chatfixtures::writeRandomFile;

inline int corePort() {
	return fromSipThread([]() { return core()->getConfig()->getInt("sip", "sip_udp_port", 0); });
}

// "sip:me@127.0.0.1:port" of the application's core.
inline QString ownAddress() {
	return QString("sip:me@127.0.0.1:%1").arg(corePort());
}

inline bool startCore() {
	if (!start(QString("[storage]\nuri=%1/chat.db\n").arg(QDir::homePath()) + callfixtures::kNullDevices)) return false;
	const QString identity = ownAddress();
	return fromSipThread([identity]() {
		auto account = addAccount({identity});
		if (!account) return false;
		// Delivery notices, reactions, edits and retraction travel in message envelopes.
		auto params = account->getParams()->clone();
		params->enableCpimInBasicChatRoom(true);
		account->setParams(params);
		core()->setDefaultAccount(account);
		return true;
	});
}

// SIP thread: the application's room with `peer`.
inline std::shared_ptr<vantrope::ChatRoom> roomWith(const QString &peer) {
	return callfixtures::basicChatRoom(core(), peer.toStdString());
}

// A peer's own room with the application.
inline std::shared_ptr<vantrope::ChatRoom> peerRoom(const callfixtures::Peer &peer) {
	return callfixtures::basicChatRoom(peer.core(), ownAddress().toStdString());
}

// `peer` writes `text`: the message as it came here, once it has (null after ten seconds).
inline std::shared_ptr<vantrope::ChatMessage> receivedFrom(const callfixtures::Peer &peer, const QString &text) {
	peerRoom(peer)->createMessageFromUtf8(text.toStdString())->send();
	const QString uri = peer.uri();
	std::shared_ptr<vantrope::ChatMessage> received;
	std::ignore = QTest::qWaitFor(
	    [&]() {
		    received = fromSipThread([uri, text]() {
			    auto last = roomWith(uri)->getLastMessageInHistory();
			    return last && last->getUtf8Text() == text.toStdString() ? last : nullptr;
		    });
		    return received != nullptr;
	    },
	    10000);
	return received;
}

// A model made in the SIP thread and what it emitted, as "signal=value" lines written there.
template <class Model> struct Watched {
	std::shared_ptr<Model> model;
	std::shared_ptr<QStringList> lines = std::make_shared<QStringList>();

	QStringList take() const {
		auto held = lines;
		return fromSipThread([held]() {
			QStringList taken;
			taken.swap(*held);
			return taken;
		});
	}
	// Lines until `done` holds for all of them, or what came in the time.
	template <class Done> QStringList untilAll(Done done, int timeoutMs = 10000) const {
		QStringList seen;
		(void)QTest::qWaitFor(
		    [&]() {
			    seen << take();
			    return done(seen);
		    },
		    timeoutMs);
		return seen;
	}
	// Lines until `line` came (that one included), or what came in the time.
	QStringList until(const QString &line, int timeoutMs = 10000) const {
		return untilAll([line](const QStringList &seen) { return seen.contains(line); }, timeoutMs);
	}
};

// SIP thread: a room model registered with its room, its signals written down.
inline Watched<ChatModel> watchRoom(const std::shared_ptr<vantrope::ChatRoom> &room) {
	Watched<ChatModel> watched{makeQObject_ptr<ChatModel>(room)};
	auto *model = watched.model.get();
	model->setSelf(watched.model);
	auto add = [lines = watched.lines](const QString &line) { *lines << line; };
	QObject::connect(model, &ChatModel::messagesRead, model, [add]() { add("messagesRead"); });
	QObject::connect(model, &ChatModel::historyDeleted, model, [add]() { add("historyDeleted"); });
	QObject::connect(model, &ChatModel::mutedChanged, model, [add](bool on) { add("muted=" + QString::number(on)); });
	QObject::connect(model, &ChatModel::ephemeralEnableChanged, model,
	                 [add](bool on) { add("ephemeralEnable=" + QString::number(on)); });
	QObject::connect(model, &ChatModel::ephemeralLifetimeChanged, model,
	                 [add](int time) { add("ephemeralLifetime=" + QString::number(time)); });
	QObject::connect(model, &ChatModel::ephemeralNotReadLifetimeChanged, model,
	                 [add](int time) { add("ephemeralNotReadLifetime=" + QString::number(time)); });
	QObject::connect(model, &ChatModel::participantAddressesChanged, model,
	                 [add](auto, bool success) { add("participantAddresses=" + QString::number(success)); });
	QObject::connect(model, &ChatModel::isComposingReceived, model,
	                 [add](auto, auto, bool on) { add("isComposing=" + QString::number(on)); });
	QObject::connect(model, &ChatModel::messageReceived, model, [add](auto, std::shared_ptr<vantrope::ChatMessage> m) {
		add("messageReceived=" + QString::fromStdString(m->getUtf8Text()));
	});
	QObject::connect(model, &ChatModel::chatMessagesReceived, model,
	                 [add](auto, auto events) { add("chatMessagesReceived=" + QString::number(events.size())); });
	QObject::connect(model, &ChatModel::chatMessageSent, model, [add](auto, auto) { add("chatMessageSent"); });
	QObject::connect(model, &ChatModel::newMessageReaction, model,
	                 [add](auto, auto, auto) { add("newMessageReaction"); });
	QObject::connect(model, &ChatModel::ephemeralMessageDeleted, model,
	                 [add](auto, auto) { add("ephemeralMessageDeleted"); });
	QObject::connect(model, &ChatModel::chatRoomRead, model, [add](auto) { add("chatRoomRead"); });
	return watched;
}

// SIP thread: a message model registered with its message, its signals written down.
inline Watched<ChatMessageModel> watchMessage(const std::shared_ptr<vantrope::ChatMessage> &message) {
	Watched<ChatMessageModel> watched{makeQObject_ptr<ChatMessageModel>(message)};
	auto *model = watched.model.get();
	model->setSelf(watched.model);
	auto add = [lines = watched.lines](const QString &line) { *lines << line; };
	QObject::connect(model, &ChatMessageModel::messageDeleted, model,
	                 [add](bool byUser) { add("messageDeleted=" + QString::number(byUser)); });
	QObject::connect(model, &ChatMessageModel::messageRead, model, [add](auto) { add("messageRead"); });
	QObject::connect(model, &ChatMessageModel::msgStateChanged, model,
	                 [add](auto, vantrope::ChatMessage::State state) { add("state=" + QString::number(int(state))); });
	QObject::connect(model, &ChatMessageModel::newMessageReaction, model,
	                 [add](auto, std::shared_ptr<const vantrope::ChatMessageReaction> reaction) {
		                 add("reaction=" + QString::fromStdString(reaction->getBody()));
	                 });
	QObject::connect(model, &ChatMessageModel::reactionRemoved, model, [add](auto, auto) { add("reactionRemoved"); });
	QObject::connect(model, &ChatMessageModel::retracted, model, [add](auto) { add("retracted"); });
	QObject::connect(model, &ChatMessageModel::contentEdited, model, [add](auto) { add("contentEdited"); });
	QObject::connect(model, &ChatMessageModel::fileTransferTerminated, model,
	                 [add](auto, auto) { add("fileTransferTerminated"); });
	QObject::connect(model, &ChatMessageModel::ephemeralMessageTimeUpdated, model,
	                 [add](auto, int) { add("ephemeralTimeUpdated"); });
	return watched;
}

} // namespace chatfixture
