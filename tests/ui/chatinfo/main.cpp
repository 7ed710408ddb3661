// The details panels over the running core: one-to-one conversations with peer cores of our
// library, and group conversations at the conference focus with those peers, written, read and
// reacted to for real.
#include "QmlTestSetup.h"

#include "../../chat-message/ChatMessageFixture.h"
#include "../../vantrope/FocusProcess.h"
#include "app/App.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatMessageGui.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceParams.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQuickTest>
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
	QTemporaryDir folder;
	Focus focus;

	// SIP thread: the application's default account, which creates its groups at the focus.
	bool useFocus() {
		return fromSipThread([this]() {
			auto params = core()->createAccountParams();
			params->setIdentityAddress(vantrope::Factory::get()->createAddress(ownAddress().toStdString()));
			params->setConferenceFactoryAddress(vantrope::Factory::get()->createAddress(focus.factory().toStdString()));
			params->enableRegister(false);
			auto account = core()->createAccount(params);
			if (core()->addAccount(account) != 0) return false;
			core()->setDefaultAccount(account);
			return true;
		});
	}

	// The one-to-one conversation with the new peer `name`.
	Q_INVOKABLE ChatGui *oneToOne(const QString &name) {
		auto *peer = start(name);
		if (!peer) return nullptr;
		return handle<ChatGui>(fromSipThread([peer]() { return ChatCore::create(roomWith(*peer)); }));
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
		auto room = fromSipThread([subject, addresses]() {
			auto params = core()->createConferenceParams(nullptr);
			params->enableChat(true);
			params->enableGroup(true);
			params->setSubject(subject.toStdString());
			params->getChatParams()->setBackend(vantrope::ChatParams::Backend::ServerBased);
			return core()->createChatRoom(params, addresses);
		});
		if (!room) return nullptr;
		const bool joined = QTest::qWaitFor(
		    [&]() {
			    if (fromSipThread([room]() { return room->getState(); }) != vantrope::ChatRoom::State::Created)
				    return false;
			    for (const auto &name : names)
				    if (!groupOf(name, subject)) return false;
			    return true;
		    },
		    10000);
		if (!joined) return nullptr;
		return handle<ChatGui>(fromSipThread([room]() { return ChatCore::create(room); }));
	}
	// `text` sent from here in `chat`; its message once it is in the history.
	Q_INVOKABLE ChatMessageGui *send(ChatGui *chat, const QString &text) {
		if (!chat) return nullptr;
		auto room = roomOf(chat);
		auto message = fromSipThread([room, text]() {
			auto message = room->createMessageFromUtf8(text.toStdString());
			message->send();
			return message;
		});
		return handle<ChatMessageGui>(messageCore(message));
	}
	// The peer `name` reads its conversation (one-to-one, or the group `subject`).
	Q_INVOKABLE bool read(const QString &name, const QString &subject = {}) {
		auto room = subject.isEmpty() ? oneToOneOf(name) : groupOf(name, subject);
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
		auto room = groupOf(name, subject);
		if (!room) return false;
		room->leave();
		return true;
	}
	Q_INVOKABLE QString address(const QString &name) {
		auto *peer = find(name);
		return peer ? peer->uri() : QString();
	}
	Q_INVOKABLE void useAsMainWindow(QQuickWindow *window) { App::getInstance()->setMainWindow(window); }

private:
	std::map<QString, callfixtures::Peer> mPeers;

	callfixtures::Peer *start(const QString &name) {
		auto &peer = mPeers[name];
		if (peer.driver) return &peer;
		if (!peer.start(folder.path(), name)) return nullptr;
		auto params = peer.core()->createAccountParams();
		params->setIdentityAddress(vantrope::Factory::get()->createAddress(peer.uri().toStdString()));
		params->setConferenceFactoryAddress(vantrope::Factory::get()->createAddress(focus.factory().toStdString()));
		params->enableRegister(false);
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
	static std::shared_ptr<vantrope::ChatRoom> roomOf(ChatGui *chat) {
		const QString id = chat->getCore()->getIdentifier();
		return fromSipThread([id]() -> std::shared_ptr<vantrope::ChatRoom> {
			for (const auto &room : core()->getChatRooms())
				if (QString::fromStdString(room->getIdentifier()) == id) return room;
			return nullptr;
		});
	}
};

int main(int argc, char **argv) {
	int appArgc = 1;
	App app(appArgc, argv);
	InfoPeers peers;
	const QByteArray configuration =
	    QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=-1\nsip_tls_port=0\n"
	            "contact=sip:me@127.0.0.1:%1\n[storage]\nuri=%2/chat.db\n%3")
	        .arg(testpeers::freePort())
	        .arg(peers.folder.path(), callfixtures::kNullDevices)
	        .toUtf8();
	QmlTestEnvironment environment;
	if (!peers.folder.isValid() || !environment.start(configuration) || !peers.focus.start() || !peers.useFocus()) {
		qCritical("The SIP core or the conference focus did not start");
		return 1;
	}
	qmlRegisterSingletonInstance<InfoPeers>("OrviaTest", 1, 0, "InfoPeers", &peers);
	WarningGuard::install();
	QmlTestSetup setup(environment);
	const int result = quick_test_main_with_setup(argc, argv, "orviadesk", nullptr, &setup);
	App::getInstance()->setMainWindow(nullptr);
	return WarningGuard::finish(result);
}

#include "main.moc"
