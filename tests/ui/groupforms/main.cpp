// The new-conversation and group creation forms on a running core: alice registered to kamailio,
// one-to-one conversations with peers registered there, and groups at the conference focus with
// peer cores of our library that are alice's contacts, all on the loopback.
#include "../PeerTestMain.h"

#include "../../account/AccountFixture.h"
#include "../../vantrope/CallFixtures.h"
#include "../../vantrope/FocusProcess.h"
#include "../../vantrope/Kamailio.h"
#include "app/App.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Factory.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"

#include <QDir>
#include <QQuickWindow>
#include <map>

using namespace accountfixture;

// What the QML tests ask of the peers (OrviaTest's FormPeers).
class FormPeers : public QObject {
	Q_OBJECT
	Q_PROPERTY(int proxyPort READ proxyPort CONSTANT)
public:
	QString folder;
	testpeers::Kamailio proxy;
	Focus focus;

	int proxyPort() const { return proxy.port; }

	// Alice registers to the proxy and makes her groups at the focus; requests to other addresses
	// go straight to them.
	QString start(const QString &sandbox) {
		folder = sandbox;
		if (!focus.start()) return "the conference focus did not start";
		if (!QDir().mkpath(folder + "/kamailio")) return "cannot make the proxy's folder";
		if (QString error = proxy.start(folder + "/kamailio"); !error.isEmpty()) return error;
		const QString registrar = proxy.uri("udp");
		const QString factory = focus.factory();
		auto alice = fromSipThread([registrar, factory]() -> std::shared_ptr<vantrope::Account> {
			const auto library = vantrope::Factory::get();
			core()->addAuthInfo(library->createAuthInfo(
			    "alice", "", testpeers::Kamailio::password("alice").toStdString(), "", "", "127.0.0.1"));
			auto params = core()->createAccountParams();
			params->setIdentityAddress(library->createAddress("sip:alice@127.0.0.1"));
			params->setServerAddress(library->createAddress(registrar.toStdString()));
			params->setConferenceFactoryAddress(library->createAddress(factory.toStdString()));
			params->enableRegister(true);
			params->enableCpimInBasicChatRoom(true);
			auto account = core()->createAccount(params);
			if (core()->addAccount(account) != 0) return nullptr;
			core()->setDefaultAccount(account);
			return account;
		});
		const bool registered = alice && QTest::qWaitFor(
		                                     [alice]() {
			                                     return fromSipThread([alice]() { return alice->getState(); }) ==
			                                            vantrope::RegistrationState::Ok;
		                                     },
		                                     10000);
		return registered ? QString() : "alice did not register";
	}

	// The peer `name` (one of the proxy's users), registered there; false when it could not be.
	Q_INVOKABLE bool registerPeer(const QString &name) {
		auto &peer = mPeers[name];
		if (peer.driver) return true;
		return peer.start(folder, name, proxy.peerSettings()) && proxy.registerPeer(peer, "udp") &&
		       QTest::qWaitFor(
		           [&peer]() {
			           return peer.core()->getDefaultAccount()->getState() == vantrope::RegistrationState::Ok;
		           },
		           10000);
	}
	// The peer `name`, reached at its own address and joining groups at the focus, in alice's contacts
	// as `fullName`; its address, empty when it did not start.
	Q_INVOKABLE QString contactPeer(const QString &name, const QString &fullName) {
		auto &peer = mPeers[name];
		if (!peer.driver) {
			if (!peer.start(folder, name)) return {};
			const auto library = vantrope::Factory::get();
			auto params = peer.core()->createAccountParams();
			params->setIdentityAddress(library->createAddress(peer.uri().toStdString()));
			params->setConferenceFactoryAddress(library->createAddress(focus.factory().toStdString()));
			params->enableRegister(false);
			params->enableCpimInBasicChatRoom(true);
			auto account = peer.core()->createAccount(params);
			if (peer.core()->addAccount(account) != 0) return {};
			peer.core()->setDefaultAccount(account);
		}
		const QString uri = peer.uri();
		inSipThread([uri, fullName]() {
			auto contact = core()->createFriend();
			contact->setName(fullName.toStdString());
			contact->addAddress(vantrope::Factory::get()->createAddress(uri.toStdString()));
			ToolModel::getAppFriendList()->addFriend(contact);
		});
		return uri;
	}
	// True once the peer `name` is in a created group named `subject`.
	Q_INVOKABLE bool joinedGroup(const QString &name, const QString &subject) {
		auto found = mPeers.find(name);
		if (found == mPeers.end()) return false;
		const auto core = found->second.core();
		return QTest::qWaitFor(
		    [core, subject]() {
			    for (const auto &room : core->getChatRooms())
				    if (room->isGroup() && room->getState() == vantrope::ChatRoom::State::Created &&
				        room->getSubject() == subject.toStdString())
					    return true;
			    return false;
		    },
		    10000);
	}
	// Alice writes `text` to `address`; true once the peer `name` has it.
	Q_INVOKABLE bool deliver(const QString &address, const QString &name, const QString &text) {
		auto found = mPeers.find(name);
		if (found == mPeers.end()) return false;
		inSipThread([address, text]() {
			callfixtures::basicChatRoom(core(), address.toStdString())
			    ->createMessageFromUtf8(text.toStdString())
			    ->send();
		});
		const auto core = found->second.core();
		return QTest::qWaitFor(
		    [core, text]() {
			    for (const auto &room : core->getChatRooms()) {
				    auto last = room->getLastMessageInHistory();
				    if (last && !last->isOutgoing() && last->getUtf8Text() == text.toStdString()) return true;
			    }
			    return false;
		    },
		    10000);
	}
	Q_INVOKABLE void useAsMainWindow(QQuickWindow *window) { App::getInstance()->setMainWindow(window); }

private:
	std::map<QString, callfixtures::Peer> mPeers;
};

int main(int argc, char **argv) {
	peertest::Options options;
	options.coreStarted = true;
	return peertest::run<FormPeers>(argc, argv, "FormPeers", options,
	                                [](FormPeers &peers, const QString &folder) { return peers.start(folder); });
}

#include "main.moc"
