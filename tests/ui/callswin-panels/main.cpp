// The calls window's participants and conversation pages on real calls: peer cores of our
// library on the loopback call the application, whose calls are merged into a conference that it
// leads. The local account registers, so that the participant list tells its own row.
#include "../CallTestMain.h"

#include "../../account/AccountFixture.h"
#include "../../vantrope/TestPeers.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace accountfixture;

// What the QML tests ask of the peers (OrviaTest's PanelPeers).
class PanelPeers : public QObject {
	Q_OBJECT
public:
	callfixtures::Peer peer;
	callfixtures::Peer bob;
	callfixtures::Peer cal;
	testpeers::Sipp registrar;
	QSharedPointer<CallList> list;

	// Ann's and Bob's calls, answered and merged: Ann's call, once both are in the conference.
	Q_INVOKABLE QObject *conferenceCall() {
		auto ann = calltest::answer(*list, [&]() { peer.call(calltest::applicationPeer()); });
		auto withBob = calltest::answer(*list, [&]() { bob.call(calltest::applicationPeer()); });
		using State = VantropeEnums::CallState;
		const auto running = [](const QSharedPointer<CallCore> &call) {
			return call && QTest::qWaitFor([&]() { return call->getState() == State::StreamsRunning; }, 5000);
		};
		if (!running(ann) || !running(withBob)) return nullptr;
		emit list->lMergeAll();
		if (!QTest::qWaitFor([&]() { return ann->getConferenceCore() && withBob->getConferenceCore(); }, 10000))
			return nullptr;
		return new CallGui(ann);
	}
	// A call from Ann alone, outside any conference.
	Q_INVOKABLE QObject *plainCall() {
		return calltest::answerRunning(*list, [&]() { peer.call(calltest::applicationPeer()); });
	}
	Q_INVOKABLE QString uri(const QString &who) const { return caller(who).uri(); }
	// Calls the peer has been told of.
	Q_INVOKABLE int callsTo(const QString &who) const { return int(caller(who).events->created.size()); }
	Q_INVOKABLE QString clipboard() const { return QGuiApplication::clipboard()->text(); }
	Q_INVOKABLE QString shotPath(const QString &name) const {
		return calltest::shotPath("ORVIA_CALLSWIN_PANEL_SHOTS", name);
	}
	Q_INVOKABLE void hangUp() {
		inSipThread([]() { core()->terminateAllCalls(); });
		if (!QTest::qWaitFor(
		        [&]() {
			        return list->rowCount() == 0 && peer.core()->getCallsNb() == 0 && bob.core()->getCallsNb() == 0 &&
			               cal.core()->getCallsNb() == 0;
		        },
		        10000))
			qWarning("The calls did not end");
	}

private:
	const callfixtures::Peer &caller(const QString &who) const {
		return who == "bob" ? bob : who == "cal" ? cal : peer;
	}
};

int main(int argc, char **argv) {
	return calltest::run<PanelPeers>(argc, argv, "PanelPeers", [](PanelPeers &holder, const QString &folder) {
		if (!holder.bob.start(folder, "bob") || !holder.cal.start(folder, "cal")) qFatal("The peers did not start");
		if (!holder.registrar.start("registrar_ok.xml", "u1", folder)) qFatal("The registrar did not start");
		const quint16 port = holder.registrar.port;
		const auto account = fromSipThread([port]() {
			auto made = addAccount({calltest::ownAddress(), true, false, QString("sip:127.0.0.1:%1").arg(port)});
			if (made) core()->setDefaultAccount(made);
			return made;
		});
		if (!account || !QTest::qWaitFor(
		                    [account]() {
			                    return fromSipThread(
			                        [account]() { return account->getState() == vantrope::RegistrationState::Ok; });
		                    },
		                    10000))
			qFatal("The account did not register");
	});
}

#include "main.moc"
