// The message list over the running core: conversations with peer cores of our library on
// the loopback, their histories written by real messages both ways.
#include "../PeerTestMain.h"

#include "../../chat-message/ChatMessageFixture.h"
#include "app/App.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatMessageGui.h"

#include <QQuickWindow>
#include <map>

using namespace chatmessagefixture;

// What the QML tests ask of the peers (OrviaTest's ChatPeers).
class ChatPeers : public QObject {
	Q_OBJECT
public:
	QString folder;

	// A conversation with the new peer `name`: `sent` messages from here, then `received`
	// unread ones from the peer ("sent 0".., "received 0"..). Null when a message did not come.
	Q_INVOKABLE ChatGui *conversation(const QString &name, int sent, int received) {
		auto &peer = mPeers[name];
		if (!peer.start(folder, name)) return nullptr;
		for (int i = 0; i < sent; ++i)
			sendFromApp(peer, QString("sent %1").arg(i));
		for (int i = 0; i < received; ++i)
			if (!receiveFromPeer(peer, QString("received %1").arg(i))) return nullptr;
		auto core = fromSipThread([&peer]() { return ChatCore::create(roomWith(peer)); });
		return peertest::handle<ChatGui>(core);
	}
	// `text` sent by the peer `name`, once it is in the conversation.
	Q_INVOKABLE bool receive(const QString &name, const QString &text) {
		auto found = mPeers.find(name);
		return found != mPeers.end() && receiveFromPeer(found->second, text) != nullptr;
	}
	// One message with the peer `name` (started when new): sent from here, or from the peer.
	Q_INVOKABLE ChatMessageGui *message(const QString &name, const QString &text, bool fromPeer) {
		auto &peer = mPeers[name];
		if (!peer.driver && !peer.start(folder, name)) return nullptr;
		auto message = fromPeer ? receiveFromPeer(peer, text) : sendFromApp(peer, text);
		if (!message) return nullptr;
		return peertest::handle<ChatMessageGui>(messageCore(message));
	}
	// A reply to the newest message with the peer `name`, written here or by the peer.
	Q_INVOKABLE ChatMessageGui *reply(const QString &name, const QString &text, bool fromPeer) {
		auto found = mPeers.find(name);
		if (found == mPeers.end()) return nullptr;
		auto &peer = found->second;
		std::shared_ptr<vantrope::ChatMessage> message;
		if (fromPeer) {
			auto room = callfixtures::basicChatRoom(peer.core(), ownAddress().toStdString());
			// The message it answers is the last one from here, once it has come.
			if (!QTest::qWaitFor(
			        [&]() {
				        auto last = room->getLastMessageInHistory();
				        return last && !last->isOutgoing();
			        },
			        5000))
				return nullptr;
			auto sent = room->createReplyMessage(room->getLastMessageInHistory());
			sent->addUtf8TextContent(text.toStdString());
			sent->send();
			const bool came = QTest::qWaitFor(
			    [&]() {
				    message = fromSipThread([&peer]() { return roomWith(peer)->getLastMessageInHistory(); });
				    return message && !message->isOutgoing() && message->getUtf8Text() == text.toStdString();
			    },
			    5000);
			if (!came) return nullptr;
		} else {
			message = fromSipThread([&peer, text]() {
				auto room = roomWith(peer);
				auto sent = room->createReplyMessage(room->getLastMessageInHistory());
				sent->addUtf8TextContent(text.toStdString());
				sent->send();
				return sent;
			});
		}
		return peertest::handle<ChatMessageGui>(messageCore(message));
	}
	// `text` from the peer `name`, then taken back by the peer once delivered: the message here,
	// once it reads as retracted. Null when a step did not come.
	Q_INVOKABLE ChatMessageGui *retractedByPeer(const QString &name, const QString &text) {
		auto &peer = mPeers[name];
		if (!peer.driver && !peer.start(folder, name)) return nullptr;
		auto received = receiveFromPeer(peer, text);
		auto sent = received ? peerMessage(peer, text) : nullptr;
		if (!sent || !QTest::qWaitFor([&sent]() { return sent->isRetractable(); }, 5000)) return nullptr;
		sent->getChatRoom()->retractMessage(sent);
		if (!QTest::qWaitFor([&received]() { return fromSipThread([&received]() { return received->isRetracted(); }); },
		                     5000))
			return nullptr;
		return peertest::handle<ChatMessageGui>(messageCore(received));
	}
	Q_INVOKABLE void useAsMainWindow(QQuickWindow *window) { App::getInstance()->setMainWindow(window); }
	// A picture of the window into ORVIA_SHOT_DIR as `name`, when that is set: pop-ups included.
	Q_INVOKABLE bool shoot(QQuickWindow *window, const QString &name) const {
		const QString folder = qEnvironmentVariable("ORVIA_SHOT_DIR");
		return folder.isEmpty() || (window && window->grabWindow().save(folder + "/" + name));
	}

private:
	std::map<QString, callfixtures::Peer> mPeers;
};

int main(int argc, char **argv) {
	peertest::Options options;
	options.ownContact = true;
	return peertest::run<ChatPeers>(argc, argv, "ChatPeers", options, [](ChatPeers &peers, const QString &folder) {
		peers.folder = folder;
		return QString();
	});
}

#include "main.moc"
