// The new-conversation and group creation forms on a running core: alice registered to kamailio,
// one-to-one conversations with peers registered there, and groups at the conference focus with
// peer cores of our library that are alice's contacts, all on the loopback.
#include "../ChatPeerHolder.h"

#include "../../account/AccountFixture.h"
#include "../../vantrope/CallFixtures.h"
#include "../../vantrope/Kamailio.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Factory.h"

#include <QDir>

using namespace accountfixture;

// What the QML tests ask of the peers (OrviaTest's FormPeers).
class FormPeers : public ChatPeerHolder {
	Q_OBJECT
	Q_PROPERTY(int proxyPort READ proxyPort CONSTANT)
public:
	testpeers::Kamailio proxy;

	// The peers stop, and unregister, while the proxy still answers.
	~FormPeers() override { mPeers.clear(); }

	int proxyPort() const { return proxy.port; }

	// Alice registers to the proxy and makes her groups at the focus; requests to other addresses
	// go straight to them.
	QString start(const QString &sandbox) {
		folder = sandbox;
		if (!focus.start()) return "the conference focus did not start";
		if (!QDir().mkpath(folder + "/kamailio")) return "cannot make the proxy's folder";
		if (QString error = proxy.start(folder + "/kamailio"); !error.isEmpty()) return error;
		inSipThread([]() {
			core()->addAuthInfo(vantrope::Factory::get()->createAuthInfo(
			    "alice", "", testpeers::Kamailio::password("alice").toStdString(), "", "", "127.0.0.1"));
		});
		return signIn("sip:alice@127.0.0.1", proxy.uri("udp")) ? QString() : "alice did not register";
	}

	// The peer `name` (one of the proxy's users), registered there; false when it could not be.
	Q_INVOKABLE bool registerPeer(const QString &name) {
		auto &peer = mPeers[name];
		return peer.driver || proxy.startRegistered(peer, folder, name);
	}
	// The peer `name`, reached at its own address and joining groups at the focus, in alice's contacts
	// as `fullName`; its address, empty when it did not start.
	Q_INVOKABLE QString contactPeer(const QString &name, const QString &fullName) {
		auto *peer = startPeer(name);
		if (!peer) return {};
		addContact(name, fullName);
		return peer->uri();
	}
	// True once the peer `name` is in a created group named `subject`.
	Q_INVOKABLE bool joinedGroup(const QString &name, const QString &subject) {
		return findPeer(name) && QTest::qWaitFor([&]() { return groupOf(name, subject) != nullptr; }, 10000);
	}
	// Alice writes `text` to `address`; true once the peer `name` has it.
	Q_INVOKABLE bool deliver(const QString &address, const QString &name, const QString &text) {
		auto *peer = findPeer(name);
		if (!peer) return false;
		inSipThread([address, text]() {
			callfixtures::basicChatRoom(core(), address.toStdString())
			    ->createMessageFromUtf8(text.toStdString())
			    ->send();
		});
		const auto core = peer->core();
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
};

int main(int argc, char **argv) {
	peertest::Options options;
	options.coreStarted = true;
	return peertest::run<FormPeers>(argc, argv, "FormPeers", options,
	                                [](FormPeers &peers, const QString &folder) { return peers.start(folder); });
}

#include "main.moc"
