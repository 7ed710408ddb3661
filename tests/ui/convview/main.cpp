// The conversation view over the running core: one-to-one conversations with peer cores of our
// library and groups at the conference focus, written to, replied to, edited and forwarded for real.
#include "../ChatPeerHolder.h"

#include "../../chat-message/ChatMessageFixture.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatMessageGui.h"
#include "vantrope/ChatRoom.h"

#include <QDir>
#include <QFile>

using namespace chatmessagefixture;

// What the QML tests ask of the peers (OrviaTest's ViewPeers).
class ViewPeers : public ChatPeerHolder {
	Q_OBJECT
public:
	// The one-to-one conversation with the peer `name`, started for the occasion.
	Q_INVOKABLE ChatGui *oneToOne(const QString &name) {
		auto *peer = startPeer(name);
		if (!peer) return nullptr;
		return peertest::handle<ChatGui>(fromSipThread([peer]() { return ChatCore::create(roomWith(*peer)); }));
	}
	// The group `subject` with the peers `names`, once each of them is in it.
	Q_INVOKABLE ChatGui *group(const QString &subject, const QStringList &names) {
		const auto members = peerAddresses(names);
		if (!members) return nullptr;
		auto chat = fromSipThread([subject, &members]() -> QSharedPointer<ChatCore> {
			auto room = groupchats::createGroup(core(), subject, *members);
			return room ? ChatCore::create(room) : nullptr;
		});
		if (!chat) return nullptr;
		auto *gui = peertest::handle<ChatGui>(chat);
		const bool joined = QTest::qWaitFor(
		    [&]() {
			    return chat->getChatRoomState() == VantropeEnums::ChatRoomState::Created &&
			           chat->getParticipantsAddresses().size() >= names.size();
		    },
		    10000);
		return joined ? gui : nullptr;
	}
	// The peer `name` writes `text` to the application; its message once the application has it.
	Q_INVOKABLE ChatMessageGui *peerSays(const QString &name, const QString &text) {
		auto *peer = startPeer(name);
		auto message = peer ? receiveFromPeer(*peer, text) : nullptr;
		return message ? peertest::handle<ChatMessageGui>(messageCore(message)) : nullptr;
	}
	// The texts the peer `name` received, oldest first, as they read now (edits applied), and
	// whether each is a reply ("↩ ") or a forward ("→ ").
	Q_INVOKABLE QStringList peerReceived(const QString &name) {
		QStringList texts;
		auto *peer = findPeer(name);
		if (!peer) return texts;
		for (const auto &room : peer->core()->getChatRooms())
			for (const auto &event : room->getHistory())
				if (auto message = event->getChatMessage(); message && !message->isOutgoing())
					texts << QString(message->isReply()     ? "↩ "
					                 : message->isForward() ? "→ "
					                                        : "") +
					             QString::fromStdString(message->getUtf8Text());
		return texts;
	}
	// A file of `size` bytes in the test's folder, holey so that a large one costs no disk.
	Q_INVOKABLE QString sparseFile(const QString &name, qint64 size) {
		const QString path = folder + "/" + name;
		QFile file(path);
		if (!file.open(QIODevice::WriteOnly) || !file.write("x", 1) || !file.resize(size)) return {};
		return path;
	}
	// Where a picture of the view is saved: the folder ORVIA_CONVVIEW_SHOTS names; none when it is unset.
	Q_INVOKABLE QString shotPath(const QString &name) const {
		const QString folder = qEnvironmentVariable("ORVIA_CONVVIEW_SHOTS");
		if (folder.isEmpty()) return {};
		QDir().mkpath(folder);
		return folder + "/" + name + ".png";
	}
};

int main(int argc, char **argv) {
	peertest::Options options;
	options.ownContact = true;
	options.coreStarted = true;
	return peertest::run<ViewPeers>(argc, argv, "ViewPeers", options, [](ViewPeers &peers, const QString &folder) {
		return peers.startAtRegistrar(folder);
	});
}

#include "main.moc"
