// The dial pad on a real call: the application's core answers a call from a
// peer core on the loopback, and the pad's keys reach the peer as DTMF.
#include "../CallTestMain.h"

#include "../../account/AccountFixture.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/call/CallList.h"

// What the QML test asks of the peer (OrviaTest's CallPeer).
class CallPeer : public QObject {
	Q_OBJECT
public:
	callfixtures::Peer peer;
	QSharedPointer<CallList> list;

	// A call from the peer, answered here and running, as the calls window holds it.
	Q_INVOKABLE QObject *answeredCall() {
		return calltest::answerRunning(*list, [this]() {
			peer.core()->inviteAddress(vantrope::Factory::get()->createAddress(calltest::ownAddress().toStdString()));
		});
	}
	// The tones the peer heard, in order.
	Q_INVOKABLE QString heard() const { return QString::fromStdString(peer.events->dtmf); }
	Q_INVOKABLE void hangUp() {
		accountfixture::inSipThread([]() { accountfixture::core()->terminateAllCalls(); });
		if (!QTest::qWaitFor([&]() { return list->rowCount() == 0 && peer.core()->getCallsNb() == 0; }, 10000))
			qWarning("The calls did not end");
		peer.events->dtmf.clear();
	}
};

int main(int argc, char **argv) {
	return calltest::run<CallPeer>(argc, argv, "CallPeer");
}

#include "main.moc"
