// Call set-up time between two cores registered to kamailio on the loopback
// (INVITE, the proxy's 407 and the INVITE again, to confirmed), by transport.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "CallBench.h"
#include "Kamailio.h"

using namespace vantrope;
using namespace callfixtures;
using namespace callbench;

namespace {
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
	const auto setups = setupTimes(alice, bob, Factory::get()->createAddress("sip:bob@127.0.0.1"));
	if (setups.empty()) return 3;
	printSetupTimes("call set-up through kamailio over " + transport, setups);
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
