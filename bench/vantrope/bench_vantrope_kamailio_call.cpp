// Call set-up time between two cores registered to kamailio on the loopback
// (INVITE, the proxy's 407 and the INVITE again, to confirmed), by transport.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "CallFixtures.h"
#include "Kamailio.h"

using namespace vantrope;
using namespace callfixtures;

namespace {
// Iterates both cores until the condition holds, as fast as the events come.
template <class Condition> bool spin(Peer &a, Peer &b, Condition condition, int timeoutMs = 5000) {
	QElapsedTimer timer;
	timer.start();
	while (!condition()) {
		if (timer.elapsed() > timeoutMs) return false;
		a.core()->iterate();
		b.core()->iterate();
		QCoreApplication::processEvents();
	}
	return true;
}

// The callee answers inside the callback that tells it of the call.
struct AutoAnswer : CoreListener {
	void onCallStateChanged(const std::shared_ptr<Core> &, const std::shared_ptr<Call> &call, Call::State state,
	                        const std::string &) override {
		if (state == Call::State::IncomingReceived) call->accept();
	}
};

int measure(const QString &folder, const QString &transport) {
	testpeers::Kamailio proxy;
	const QString error = proxy.start(folder + "/kamailio");
	if (!error.isEmpty()) {
		std::fprintf(stderr, "%s\n", qPrintable(error));
		return 1;
	}
	Peer alice, bob;
	if (!alice.start(folder, "alice", proxy.peerSettings()) || !bob.start(folder, "bob", proxy.peerSettings()))
		return 1;
	auto aliceAccount = proxy.registerPeer(alice, transport);
	auto bobAccount = proxy.registerPeer(bob, transport);
	if (!aliceAccount || !bobAccount || !spin(alice, bob, [&] {
		    return aliceAccount->getState() == RegistrationState::Ok && bobAccount->getState() == RegistrationState::Ok;
	    }))
		return 2;
	bob.core()->addListener(std::make_shared<AutoAnswer>());
	const auto bobRecord = Factory::get()->createAddress("sip:bob@127.0.0.1");
	const int rounds = 30;
	std::vector<double> setups;
	for (int i = 0; i < rounds; ++i) {
		QElapsedTimer timer;
		timer.start();
		auto call = alice.core()->inviteAddress(bobRecord);
		if (!call || !spin(alice, bob, [&] { return call->getState() == Call::State::StreamsRunning; })) return 3;
		setups.push_back(timer.nsecsElapsed() / 1e6);
		call->terminate();
		if (!spin(alice, bob,
		          [&] { return call->getState() == Call::State::Released && bob.core()->getCallsNb() == 0; }))
			return 4;
	}
	std::sort(setups.begin(), setups.end());
	std::printf("call set-up through kamailio over %s (INVITE to confirmed), %d calls: median %.2f ms, best %.2f ms, "
	            "worst %.2f ms\n",
	            qPrintable(transport), rounds, setups[setups.size() / 2], setups.front(), setups.back());
	return 0;
}
} // namespace

int main(int argc, char **argv) {
	QCoreApplication app(argc, argv);
	QTemporaryDir dir;
	// TLS is left out: calls cannot reach our cores over it yet.
	for (const QString transport : {"udp", "tcp"})
		if (const int error = measure(dir.path() + "/" + transport, transport)) return error;
	return 0;
}
