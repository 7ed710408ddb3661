// The conversation list against the running core signed in to kamailio on the loopback as
// alice, with peer cores registered there that write to her and read what she sends.
#include "../PeerTestMain.h"

#include "../../account/AccountFixture.h"
#include "../../vantrope/Kamailio.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "vantrope/Account.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"

#include <QQuickWindow>
#include <map>

using accountfixture::core;
using accountfixture::fromSipThread;

namespace {
const QString kAlice = "sip:alice@127.0.0.1";

// SIP thread: alice's room with `peer`, made when missing.
std::shared_ptr<vantrope::ChatRoom> aliceRoom(const QString &peer) {
	return callfixtures::basicChatRoom(core(), peer.toStdString(), core()->getDefaultAccount());
}
} // namespace

// What the QML tests ask of the peers (OrviaTest's Conversations).
class Conversations : public QObject {
	Q_OBJECT
public:
	testpeers::Kamailio proxy;
	QString folder;

	bool signIn() {
		if (!proxy.start(folder + "/kamailio").isEmpty()) return false;
		auto alice = fromSipThread([this]() { return proxy.registerUser(core(), "alice", "udp"); });
		return alice &&
		       QTest::qWaitFor(
		           [alice]() {
			           return fromSipThread([alice]() { return alice->getState() == vantrope::RegistrationState::Ok; });
		           },
		           15000);
	}

	// The address of the peer `name`, started and registered when new; empty when it could not be.
	Q_INVOKABLE QString address(const QString &name) {
		return started(name) ? QString("sip:%1@127.0.0.1").arg(name) : QString();
	}
	// `text` written by the peer `name` to alice, once her room holds it.
	Q_INVOKABLE bool receive(const QString &name, const QString &text) {
		const QString from = address(name);
		if (from.isEmpty()) return false;
		callfixtures::basicChatRoom(mPeers[name].core(), kAlice.toStdString())
		    ->createMessageFromUtf8(text.toStdString())
		    ->send();
		return QTest::qWaitFor(
		    [from, text]() {
			    return fromSipThread([from, text]() {
				    auto last = aliceRoom(from)->getLastMessageInHistory();
				    return last && !last->isOutgoing() && last->getUtf8Text() == text.toStdString();
			    });
		    },
		    10000);
	}
	// `text` sent by alice to the peer `name`.
	Q_INVOKABLE bool send(const QString &name, const QString &text) {
		const QString to = address(name);
		if (to.isEmpty()) return false;
		fromSipThread([to, text]() {
			aliceRoom(to)->createMessageFromUtf8(text.toStdString())->send();
			return true;
		});
		return true;
	}
	// The peer `name` starts writing to alice.
	Q_INVOKABLE void compose(const QString &name) {
		if (!address(name).isEmpty())
			callfixtures::basicChatRoom(mPeers[name].core(), kAlice.toStdString())->composeTextMessage();
	}
	// A handle of alice's conversation with `user`, made when missing; nobody need answer there.
	Q_INVOKABLE ChatGui *chatWith(const QString &user) {
		const QString to = QString("sip:%1@127.0.0.1").arg(user);
		auto chat = fromSipThread([to]() { return ChatCore::create(aliceRoom(to)); });
		return peertest::handle<ChatGui>(chat);
	}
	Q_INVOKABLE void useAsMainWindow(QQuickWindow *window) { App::getInstance()->setMainWindow(window); }
	// Where pictures of the views go (ORVIA_SHOT_DIR); empty when nobody asked for them.
	Q_INVOKABLE QString shotFolder() const { return qEnvironmentVariable("ORVIA_SHOT_DIR"); }

private:
	bool started(const QString &name) {
		auto &peer = mPeers[name];
		return peer.driver || proxy.startRegistered(peer, folder, name);
	}
	std::map<QString, callfixtures::Peer> mPeers;
};

int main(int argc, char **argv) {
	peertest::Options options;
	options.coreStarted = true;
	return peertest::run<Conversations>(
	    argc, argv, "Conversations", options, [](Conversations &holder, const QString &folder) {
		    holder.folder = folder;
		    return holder.signIn() ? QString() : QString("kamailio or alice's account did not start");
	    });
}

#include "main.moc"
