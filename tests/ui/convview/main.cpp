// The conversation view over the running core: one-to-one conversations with peer cores of our
// library and groups at the conference focus, written to, replied to, edited and forwarded for real.
#include "../PeerTestMain.h"

#include "../../chat-message/ChatMessageFixture.h"
#include "../../common/TestPaths.h"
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

#include <QDir>
#include <QFile>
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

// What the QML tests ask of the peers (OrviaTest's ViewPeers).
class ViewPeers : public QObject {
	Q_OBJECT
public:
	QString folder;
	Focus focus;
	testpeers::Sipp registrar;

	// The default account, registered and making its groups at the focus.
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
			// Replies, edits and forwards travel in CPIM headers.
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

	// The one-to-one conversation with the peer `name`, started for the occasion.
	Q_INVOKABLE ChatGui *oneToOne(const QString &name) {
		auto *peer = start(name);
		if (!peer) return nullptr;
		return handle<ChatGui>(fromSipThread([peer]() { return ChatCore::create(roomWith(*peer)); }));
	}
	// The group `subject` with the peers `names`, once each of them is in it.
	Q_INVOKABLE ChatGui *group(const QString &subject, const QStringList &names) {
		std::list<std::shared_ptr<vantrope::Address>> addresses;
		for (const auto &name : names) {
			auto *peer = start(name);
			if (!peer) return nullptr;
			addresses.push_back(vantrope::Factory::get()->createAddress(peer->uri().toStdString()));
		}
		auto chat = fromSipThread([subject, addresses]() -> QSharedPointer<ChatCore> {
			auto params = core()->createConferenceParams(nullptr);
			params->enableChat(true);
			params->enableGroup(true);
			params->setSubject(subject.toStdString());
			params->getChatParams()->setBackend(vantrope::ChatParams::Backend::ServerBased);
			auto room = core()->createChatRoom(params, addresses);
			return room ? ChatCore::create(room) : nullptr;
		});
		if (!chat) return nullptr;
		auto *gui = handle<ChatGui>(chat);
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
		auto *peer = start(name);
		auto message = peer ? receiveFromPeer(*peer, text) : nullptr;
		return message ? handle<ChatMessageGui>(messageCore(message)) : nullptr;
	}
	// The texts the peer `name` received, oldest first, as they read now (edits applied), and
	// whether each is a reply ("↩ ") or a forward ("→ ").
	Q_INVOKABLE QStringList peerReceived(const QString &name) const {
		QStringList texts;
		auto found = mPeers.find(name);
		if (found == mPeers.end()) return texts;
		for (const auto &room : found->second.core()->getChatRooms())
			for (const auto &event : room->getHistory())
				if (auto message = event->getChatMessage(); message && !message->isOutgoing())
					texts << QString(message->isReply()     ? "↩ "
					                 : message->isForward() ? "→ "
					                                        : "") +
					             QString::fromStdString(message->getUtf8Text());
		return texts;
	}
	// The peer `name` becomes a contact of the application, named `fullName`.
	Q_INVOKABLE void addContact(const QString &name, const QString &fullName) {
		auto *peer = start(name);
		const QString uri = peer ? peer->uri() : QString();
		inSipThread([uri, fullName]() {
			auto contact = core()->createFriend();
			contact->setName(fullName.toStdString());
			contact->addAddress(vantrope::Factory::get()->createAddress(uri.toStdString()));
			ToolModel::getAppFriendList()->addFriend(contact);
		});
	}
	Q_INVOKABLE QString address(const QString &name) {
		auto *peer = start(name);
		return peer ? peer->uri() : QString();
	}
	// A file of `size` bytes in the test's folder, holey so that a large one costs no disk.
	Q_INVOKABLE QString sparseFile(const QString &name, qint64 size) {
		const QString path = folder + "/" + name;
		QFile file(path);
		if (!file.open(QIODevice::WriteOnly) || !file.write("x", 1) || !file.resize(size)) return {};
		return path;
	}
	Q_INVOKABLE void useAsMainWindow(QQuickWindow *window) { App::getInstance()->setMainWindow(window); }
	// Where a picture of the view is saved: ORVIA_CONVVIEW_SHOTS, or convview-shots/ beside the program.
	Q_INVOKABLE QString shotPath(const QString &name) const {
		QString folder = qEnvironmentVariable("ORVIA_CONVVIEW_SHOTS");
		if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath() + "/convview-shots";
		QDir().mkpath(folder);
		return folder + "/" + name + ".png";
	}

private:
	std::map<QString, callfixtures::Peer> mPeers;

	bool peerHasGroup(const QString &name, const QString &subject) {
		for (const auto &room : mPeers[name].core()->getChatRooms())
			if (room->isGroup() && room->getState() == vantrope::ChatRoom::State::Created &&
			    room->getSubject() == subject.toStdString())
				return true;
		return false;
	}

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
};

int main(int argc, char **argv) {
	peertest::Options options;
	options.ownContact = true;
	options.coreStarted = true;
	return peertest::run<ViewPeers>(argc, argv, "ViewPeers", options, [](ViewPeers &peers, const QString &folder) {
		peers.folder = folder;
		return peers.signIn() ? QString() : QString("The conference focus or the registrar did not start");
	});
}

#include "main.moc"
