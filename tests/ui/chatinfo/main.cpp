// The details panels over the running core: one-to-one conversations with peer cores of our
// library, and group conversations at the conference focus with those peers, written, read and
// reacted to for real.
#include "../PeerTestMain.h"

#include "../../chat-message/ChatMessageFixture.h"
#include "../../common/TestPaths.h"
#include "../../vantrope/ChatFiles.h"
#include "../../vantrope/FocusProcess.h"
#include "app/App.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatMessageGui.h"
#include "model/tool/ToolModel.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceParams.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/Participant.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <map>

using namespace chatmessagefixture;

namespace {
template <class Gui, class Core> Gui *handle(const QSharedPointer<Core> &core) {
	auto *gui = new Gui(core);
	QQmlEngine::setObjectOwnership(gui, QQmlEngine::JavaScriptOwnership);
	return gui;
}
} // namespace

// What the QML tests ask of the peers (OrviaTest's InfoPeers).
class InfoPeers : public QObject {
	Q_OBJECT
public:
	QString folder;
	Focus focus;
	testpeers::Sipp registrar;

	// The application's default account, registered (so that it knows its own contact address) and
	// creating its groups at the focus.
	bool signIn() {
		if (!focus.start() || !registrar.start("registrar_ok.xml", "u1", folder)) return false;
		auto account = fromSipThread([this]() -> std::shared_ptr<vantrope::Account> {
			const auto factory = vantrope::Factory::get();
			auto params = core()->createAccountParams();
			params->setIdentityAddress(factory->createAddress(ownAddress().toStdString()));
			params->setServerAddress(
			    factory->createAddress(QString("sip:127.0.0.1:%1").arg(registrar.port).toStdString()));
			params->setConferenceFactoryAddress(factory->createAddress(focus.factory().toStdString()));
			params->enableRegister(true);
			params->enableCpimInBasicChatRoom(true);
			auto account = core()->createAccount(params);
			if (core()->addAccount(account) != 0) return nullptr;
			core()->setDefaultAccount(account);
			return account;
		});
		return account && QTest::qWaitFor(
		                      [account]() {
			                      return fromSipThread([account]() { return account->getState(); }) ==
			                             vantrope::RegistrationState::Ok;
		                      },
		                      10000);
	}

	// The one-to-one conversation with the new peer `name`.
	Q_INVOKABLE ChatGui *oneToOne(const QString &name) {
		auto *peer = start(name);
		if (!peer) return nullptr;
		auto room = fromSipThread([peer]() { return roomWith(*peer); });
		auto chat = fromSipThread([room]() { return ChatCore::create(room); });
		mRooms[chat.get()] = room;
		return handle<ChatGui>(chat);
	}
	// A group `subject` of the application's user (its administrator) and the new peers `names`, once
	// each of them is in it.
	Q_INVOKABLE ChatGui *group(const QString &subject, const QStringList &names) {
		std::list<std::shared_ptr<vantrope::Address>> addresses;
		for (const auto &name : names) {
			auto *peer = start(name);
			if (!peer) return nullptr;
			addresses.push_back(vantrope::Factory::get()->createAddress(peer->uri().toStdString()));
		}
		// Made while the room is in creation, as the program makes it: it hears the room joined.
		std::shared_ptr<vantrope::ChatRoom> room;
		auto chat = fromSipThread([subject, addresses, &room]() -> QSharedPointer<ChatCore> {
			auto params = core()->createConferenceParams(nullptr);
			params->enableChat(true);
			params->enableGroup(true);
			params->setSubject(subject.toStdString());
			params->getChatParams()->setBackend(vantrope::ChatParams::Backend::ServerBased);
			room = core()->createChatRoom(params, addresses);
			return room ? ChatCore::create(room) : nullptr;
		});
		if (!chat) return nullptr;
		mRooms[chat.get()] = room;
		auto *gui = handle<ChatGui>(chat);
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
		auto messageGui = handle<ChatMessageGui>(messageCore(message));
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
		auto *peer = find(name);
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
		auto *peer = find(name);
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
	// The peer `name` becomes a contact of the application, named `fullName`.
	Q_INVOKABLE void addContact(const QString &name, const QString &fullName) {
		const QString uri = address(name);
		inSipThread([uri, fullName]() {
			auto contact = core()->createFriend();
			contact->setName(fullName.toStdString());
			contact->addAddress(vantrope::Factory::get()->createAddress(uri.toStdString()));
			ToolModel::getAppFriendList()->addFriend(contact);
		});
	}
	Q_INVOKABLE QString address(const QString &name) {
		auto *peer = find(name);
		return peer ? peer->uri() : QString();
	}
	Q_INVOKABLE void useAsMainWindow(QQuickWindow *window) { App::getInstance()->setMainWindow(window); }

private:
	std::map<QString, callfixtures::Peer> mPeers;
	std::map<const ChatCore *, std::shared_ptr<vantrope::ChatRoom>> mRooms;
	std::map<const ChatMessageCore *, std::shared_ptr<vantrope::ChatMessage>> mMessages;
	testpeers::ServerProcess mFileServer;
	QString mFileServerUrl;

	callfixtures::Peer *start(const QString &name) {
		auto &peer = mPeers[name];
		if (peer.driver) return &peer;
		if (!peer.start(folder, name)) return nullptr;
		auto params = peer.core()->createAccountParams();
		params->setIdentityAddress(vantrope::Factory::get()->createAddress(peer.uri().toStdString()));
		params->setConferenceFactoryAddress(vantrope::Factory::get()->createAddress(focus.factory().toStdString()));
		params->enableRegister(false);
		params->enableCpimInBasicChatRoom(true);
		auto account = peer.core()->createAccount(params);
		if (peer.core()->addAccount(account) != 0) return nullptr;
		peer.core()->setDefaultAccount(account);
		return &peer;
	}
	callfixtures::Peer *find(const QString &name) {
		auto found = mPeers.find(name);
		return found == mPeers.end() ? nullptr : &found->second;
	}
	std::shared_ptr<vantrope::ChatRoom> oneToOneOf(const QString &name) {
		auto *peer = find(name);
		return peer ? callfixtures::basicChatRoom(peer->core(), ownAddress().toStdString()) : nullptr;
	}
	std::shared_ptr<vantrope::ChatRoom> groupOf(const QString &name, const QString &subject) {
		auto *peer = find(name);
		if (!peer) return nullptr;
		for (const auto &room : peer->core()->getChatRooms())
			if (room->isGroup() && room->getState() == vantrope::ChatRoom::State::Created &&
			    room->getSubject() == subject.toStdString())
				return room;
		return nullptr;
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
		peers.folder = folder;
		return peers.signIn() ? QString() : QString("The conference focus or the registrar did not start");
	});
}

#include "main.moc"
