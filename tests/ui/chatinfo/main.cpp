// The details panels over the running core: one-to-one conversations with peer cores of our
// library, and group conversations at the conference focus with those peers, written, read and
// reacted to for real.
#include "../ChatPeerHolder.h"

#include "../../chat-message/ChatMessageFixture.h"
#include "../../common/TestPaths.h"
#include "../../vantrope/ChatFiles.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatMessageGui.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Participant.h"

#include <map>

using namespace chatmessagefixture;

// What the QML tests ask of the peers (OrviaTest's InfoPeers).
class InfoPeers : public ChatPeerHolder {
	Q_OBJECT
public:
	// The one-to-one conversation with the new peer `name`.
	Q_INVOKABLE ChatGui *oneToOne(const QString &name) {
		auto *peer = startPeer(name);
		if (!peer) return nullptr;
		auto room = fromSipThread([peer]() { return roomWith(*peer); });
		auto chat = fromSipThread([room]() { return ChatCore::create(room); });
		mRooms[chat.get()] = room;
		return peertest::handle<ChatGui>(chat);
	}
	// A group `subject` of the application's user (its administrator) and the new peers `names`, once
	// each of them is in it.
	Q_INVOKABLE ChatGui *group(const QString &subject, const QStringList &names) {
		const auto members = peerAddresses(names);
		if (!members) return nullptr;
		// Made while the room is in creation, as the program makes it: it hears the room joined.
		std::shared_ptr<vantrope::ChatRoom> room;
		auto chat = fromSipThread([subject, &members, &room]() -> QSharedPointer<ChatCore> {
			room = groupchats::createGroup(core(), subject, *members);
			return room ? ChatCore::create(room) : nullptr;
		});
		if (!chat) return nullptr;
		mRooms[chat.get()] = room;
		auto *gui = peertest::handle<ChatGui>(chat);
		const bool joined = QTest::qWaitFor(
		    [&]() {
			    if (chat->getChatRoomState() != VantropeEnums::ChatRoomState::Created) return false;
			    for (const auto &name : names)
				    if (!groupOf(name, subject)) return false;
			    return true;
		    },
		    10000);
		return joined ? gui : nullptr;
	}
	// `text` sent from here in `chat`; its message once it is in the history.
	Q_INVOKABLE ChatMessageGui *send(ChatGui *chat, const QString &text) {
		if (!chat) return nullptr;
		auto room = roomOf(chat);
		if (!room) return nullptr;
		auto message = fromSipThread([room, text]() {
			auto message = room->createMessageFromUtf8(text.toStdString());
			message->send();
			return message;
		});
		auto messageGui = peertest::handle<ChatMessageGui>(messageCore(message));
		mMessages[messageGui->getCore()] = message;
		return messageGui;
	}
	// The peer `name` reads its conversation (one-to-one, or the group `subject`).
	Q_INVOKABLE bool read(const QString &name, const QString &subject = {}) {
		auto room = subject.isEmpty() ? oneToOneOf(name) : waitForGroup(name, subject);
		if (!room) return false;
		room->markAsRead();
		return true;
	}
	// The peer `name` reacts with `emoji` to its copy of the message `text`, once it has it.
	Q_INVOKABLE bool react(const QString &name, const QString &text, const QString &emoji) {
		auto *peer = findPeer(name);
		std::shared_ptr<vantrope::ChatMessage> copy;
		if (!peer || !QTest::qWaitFor([&]() { return (copy = peerMessage(*peer, text)) != nullptr; }, 5000))
			return false;
		copy->createReaction(emoji.toStdString())->send();
		return true;
	}
	// Messages in the history of the peer `name` (its one-to-one conversation, or the group `subject`).
	Q_INVOKABLE int peerHistorySize(const QString &name, const QString &subject = {}) {
		auto room = subject.isEmpty() ? oneToOneOf(name) : groupOf(name, subject);
		return room ? room->getHistorySize() : -1;
	}
	Q_INVOKABLE int historySize(ChatGui *chat) {
		auto room = chat ? roomOf(chat) : nullptr;
		return room ? fromSipThread([room]() { return room->getHistorySize(); }) : -1;
	}
	// The peer `name` leaves the group `subject`.
	Q_INVOKABLE bool leave(const QString &name, const QString &subject) {
		auto room = waitForGroup(name, subject);
		if (!room) return false;
		room->leave();
		return true;
	}
	// The peer `name` sends the file `fileName` of that MIME type (a voice message when `voice`) through
	// the file-sharing server; true once the application's conversation holds it.
	Q_INVOKABLE bool shareFile(const QString &name, const QString &fileName, const QString &type,
	                           const QString &subtype, bool voice = false) {
		auto *peer = findPeer(name);
		if (!peer) return false;
		if (mFileServerUrl.isEmpty())
			mFileServerUrl = chatfixtures::startFileServer(
			    mFileServer, testpaths::sourcePath("tests/vantrope/file_sharing_server.py"), folder + "/server");
		if (mFileServerUrl.isEmpty()) return false;
		peer->core()->setFileTransferServer(mFileServerUrl.toStdString());
		const QString path = peer->folder + "/" + fileName;
		if (!chatfixtures::writeRandomFile(path, 4096)) return false;
		auto content = chatfixtures::fileContent(path, type.toUtf8().constData(), subtype.toUtf8().constData());
		if (voice) content->setParameter("voice-recording", "yes");
		auto room = oneToOneOf(name);
		const auto mine = fromSipThread([peer]() { return roomWith(*peer); });
		const int before = fromSipThread([mine]() { return mine->getHistorySize(); });
		auto message = room->createEmptyMessage();
		message->addFileContent(content);
		message->send();
		return QTest::qWaitFor([&]() { return fromSipThread([mine]() { return mine->getHistorySize(); }) > before; },
		                       15000);
	}

	// Where a picture named `name` is saved: the folder ORVIA_SHOT_DIR names; none when it is unset.
	Q_INVOKABLE QString shotPath(const QString &name) const {
		const QString shots = qEnvironmentVariable("ORVIA_SHOT_DIR");
		return shots.isEmpty() ? QString() : shots + "/" + name + ".png";
	}

private:
	std::map<const ChatCore *, std::shared_ptr<vantrope::ChatRoom>> mRooms;
	std::map<const ChatMessageCore *, std::shared_ptr<vantrope::ChatMessage>> mMessages;
	testpeers::ServerProcess mFileServer;
	QString mFileServerUrl;

	std::shared_ptr<vantrope::ChatRoom> oneToOneOf(const QString &name) {
		auto *peer = findPeer(name);
		return peer ? callfixtures::basicChatRoom(peer->core(), ownAddress().toStdString()) : nullptr;
	}
	// The group as the peer `name` knows it, once the focus has told it the subject.
	std::shared_ptr<vantrope::ChatRoom> waitForGroup(const QString &name, const QString &subject) {
		std::shared_ptr<vantrope::ChatRoom> room;
		std::ignore = QTest::qWaitFor([&]() { return (room = groupOf(name, subject)) != nullptr; }, 5000);
		return room;
	}
	// The room behind a conversation made here (a group's identifier changes as it is created).
	std::shared_ptr<vantrope::ChatRoom> roomOf(ChatGui *chat) const {
		auto found = mRooms.find(chat->getCore());
		return found == mRooms.end() ? nullptr : found->second;
	}
};

int main(int argc, char **argv) {
	peertest::Options options;
	options.ownContact = true;
	options.coreStarted = true;
	return peertest::run<InfoPeers>(argc, argv, "InfoPeers", options, [](InfoPeers &peers, const QString &folder) {
		return peers.startAtRegistrar(folder);
	});
}

#include "main.moc"
