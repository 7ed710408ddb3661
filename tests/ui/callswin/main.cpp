// The calls window on real calls: a peer core of our library calls the application's core, or is
// called by it, on the loopback, and what the dial pad calls goes out through kamailio there; the
// QML test drives the window over the calls' handles.
#include "../CallTestMain.h"

#include "../../account/AccountFixture.h"
#include "../../vantrope/Kamailio.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"
#include "core/conference/ConferenceInfoGui.h"
#include "vantrope/Account.h"
#include "vantrope/Address.h"
#include "vantrope/CallLog.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QWindow>

// What the QML test asks of the peer (OrviaTest's CallsPeer).
class CallsPeer : public QObject {
	Q_OBJECT
public:
	callfixtures::Peer peer;
	// The third party of transfers, started beside the peer.
	callfixtures::Peer third;
	QSharedPointer<CallList> list;
	// The test's folder, and the proxy of the dial pad's calls.
	QString folder;
	testpeers::Kamailio proxy;
	bool proxyStarted = false;

	// A call from the peer, ringing here; with a display name, the peer speaks under it.
	Q_INVOKABLE QObject *ringingCall(const QString &displayName = {}) {
		if (!displayName.isEmpty() && !peer.setDisplayName(displayName.toStdString())) return nullptr;
		const int before = list->rowCount();
		peer.core()->inviteAddress(vantrope::Factory::get()->createAddress(calltest::ownAddress().toStdString()));
		if (!QTest::qWaitFor([&]() { return list->rowCount() == before + 1; }, 5000)) return nullptr;
		auto call = list->getCallAt(before);
		using State = VantropeEnums::CallState;
		if (!QTest::qWaitFor([&]() { return call->getState() == State::IncomingReceived; }, 5000)) return nullptr;
		return new CallGui(call);
	}
	// A call from the peer, answered here and running.
	Q_INVOKABLE QObject *answeredCall() {
		return calltest::answerRunning(*list, [this]() {
			peer.core()->inviteAddress(vantrope::Factory::get()->createAddress(calltest::ownAddress().toStdString()));
		});
	}
	// A video call from the peer, answered here with video and running.
	Q_INVOKABLE QObject *videoCall() {
		return calltest::answerRunning(
		    *list,
		    [this]() {
			    auto params = peer.core()->createCallParams(nullptr);
			    params->enableVideo(true);
			    params->enableCamera(true);
			    params->setVideoDirection(vantrope::MediaDirection::SendRecv);
			    peer.call(calltest::applicationPeer(), params);
		    },
		    true);
	}
	// Whether the peer's side of its call takes our video in.
	Q_INVOKABLE bool peerReceivesVideo() const {
		const auto calls = peer.core()->getCalls();
		if (calls.size() != 1 || calls.front()->getState() != vantrope::Call::State::StreamsRunning) return false;
		const auto direction = calls.front()->getCurrentParams()->getVideoDirection();
		return direction == vantrope::MediaDirection::SendRecv || direction == vantrope::MediaDirection::RecvOnly;
	}
	// A call from here to the peer (or the third party), left ringing there.
	Q_INVOKABLE QObject *outgoingCall(bool toThird = false) {
		const int before = list->rowCount();
		const QString address = (toThird ? third : peer).uri();
		accountfixture::inSipThread([address]() {
			accountfixture::core()->inviteAddress(vantrope::Factory::get()->createAddress(address.toStdString()));
		});
		if (!QTest::qWaitFor([&]() { return list->rowCount() == before + 1; }, 5000)) return nullptr;
		return new CallGui(list->getCallAt(before));
	}
	// The peer, or the third party, answers the call that rings there.
	Q_INVOKABLE bool peerAnswers() { return answerRinging(peer); }
	Q_INVOKABLE bool thirdAnswers() { return answerRinging(third); }
	Q_INVOKABLE QString thirdAddress() const { return third.uri(); }
	// Whether the peer and the third party talk to each other, and only to each other.
	Q_INVOKABLE bool peerTalksToThird() const {
		const auto running = [](const callfixtures::Peer &side, const callfixtures::Peer &other) {
			const auto calls = side.core()->getCalls();
			return calls.size() == 1 && calls.front()->getState() == vantrope::Call::State::StreamsRunning &&
			       calls.front()->getRemoteAddress()->getUsername() == other.user.toStdString();
		};
		return running(peer, third) && running(third, peer);
	}
	Q_INVOKABLE void peerHangsUp() {
		if (auto call = lastPeerCall()) call->terminate();
	}
	Q_INVOKABLE void peerPauses() {
		if (auto call = lastPeerCall()) call->pause();
	}
	// A key typed into `window`, which need not be the test's own.
	Q_INVOKABLE void key(QObject *window, int key, int modifiers = 0) {
		if (auto *target = qobject_cast<QWindow *>(window))
			QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
	}
	// Where the window's pictures go, for a look after the run: the folder ORVIA_CALLSWIN_SHOTS names,
	// none when it is unset (grabbing them is most of the test's time).
	Q_INVOKABLE QString shotPath(const QString &name) const {
		const QString path = calltest::shotPath("ORVIA_CALLSWIN_SHOTS", name);
		if (!path.isEmpty()) QDir().mkpath(QFileInfo(path).path());
		return path;
	}
	// The message of a saved recording asks the program for its calls window, which this test
	// makes itself: the program's own cannot be made, and says so.
	Q_INVOKABLE void expectSavedRecordingMessage() {
		QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Calls window could not be created"));
	}
	// A meeting without details, as a waiting room is handed one.
	Q_INVOKABLE QObject *meeting() { return new ConferenceInfoGui(this); }
	// While `on`, alice, registered at a proxy started on first use, is the default account: what
	// the dial pad spells is completed with her domain and placed through the proxy. False when
	// she could not register.
	Q_INVOKABLE bool signedInAtProxy(bool on) {
		if (on && !proxyStarted) {
			if (!QDir().mkpath(folder + "/kamailio") || !proxy.start(folder + "/kamailio").isEmpty()) return false;
			proxyStarted = true;
			accountfixture::inSipThread([this]() { proxy.registerUser(accountfixture::core(), "alice", "udp"); });
		}
		// Found by identity each time: no account is held in this thread.
		const auto alice = [](const std::shared_ptr<vantrope::Account> &account) {
			return account->getParams()->getIdentityAddress()->getUsername() == "alice";
		};
		return accountfixture::fromSipThread([on, alice]() {
			       auto core = accountfixture::core();
			       for (const auto &account : core->getAccountList())
				       if (alice(account) == on) core->setDefaultAccount(account);
			       return true;
		       }) &&
		       (!on || QTest::qWaitFor(
		                   [alice]() {
			                   return accountfixture::fromSipThread([alice]() {
				                   auto account = accountfixture::core()->getDefaultAccount();
				                   return alice(account) && account->getState() == vantrope::RegistrationState::Ok;
			                   });
		                   },
		                   10000));
	}
	// How many calls the application has placed to `address`, ended or not.
	Q_INVOKABLE int placedTo(const QString &address) const {
		return accountfixture::fromSipThread([address]() {
			int placed = 0;
			for (const auto &log : accountfixture::core()->getCallLogs())
				placed += log->getDir() == vantrope::Call::Dir::Outgoing &&
				          QString::fromStdString(log->getRemoteAddress()->asStringUriOnly()) == address;
			return placed;
		});
	}
	// How many objects named `name` `root` holds, visual children or not.
	Q_INVOKABLE int countNamed(QObject *root, const QString &name) const {
		return root ? int(root->findChildren<QObject *>(name).size()) : 0;
	}
	// The tones the peer heard, in order.
	Q_INVOKABLE QString heard() const { return QString::fromStdString(peer.events->dtmf); }
	Q_INVOKABLE int peerCalls() const { return peer.core()->getCallsNb(); }
	Q_INVOKABLE void hangUp() {
		accountfixture::inSipThread([]() { accountfixture::core()->terminateAllCalls(); });
		peer.core()->terminateAllCalls();
		third.core()->terminateAllCalls();
		if (!QTest::qWaitFor(
		        [&]() {
			        return list->rowCount() == 0 && peer.core()->getCallsNb() == 0 && third.core()->getCallsNb() == 0;
		        },
		        10000))
			qWarning("The calls did not end");
		peer.events->dtmf.clear();
	}

private:
	// Waits for the call that rings at `side`: calls of earlier tests stay in its list of made calls.
	static bool answerRinging(callfixtures::Peer &side) {
		std::shared_ptr<vantrope::Call> ringing;
		const auto find = [&]() {
			for (const auto &call : side.core()->getCalls())
				if (call->getState() == vantrope::Call::State::IncomingReceived) ringing = call;
			return ringing != nullptr;
		};
		return QTest::qWaitFor(find, 10000) && ringing->accept() == 0;
	}
	std::shared_ptr<vantrope::Call> lastPeerCall() const {
		if (!QTest::qWaitFor([&]() { return !peer.events->created.empty(); }, 5000)) return nullptr;
		return peer.events->created.back();
	}
};

int main(int argc, char **argv) {
	// Both sides film the test pattern, small: the calls carry video as on a desktop with a camera.
	return calltest::run<CallsPeer>(argc, argv, "CallsPeer", [](CallsPeer &holder, const QString &folder) {
		holder.folder = folder;
		if (!holder.third.start(folder, "bob")) qCritical("The third party did not start");
		// Merged calls make a conference of the default account, as they would on a desktop.
		accountfixture::inSipThread([]() {
			auto account = accountfixture::addAccount({calltest::ownAddress()});
			if (account) accountfixture::core()->setDefaultAccount(account);
		});
		const auto film = [](const std::shared_ptr<vantrope::Config> &config) {
			config->setString("video", "device", "TestPattern: Test pattern");
			config->setString("video", "size", "160x120");
			config->setInt("video", "framerate", 10);
		};
		film(holder.peer.core()->getConfig());
		accountfixture::inSipThread([film]() { film(accountfixture::core()->getConfig()); });
	});
}

#include "main.moc"
