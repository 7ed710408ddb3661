// ZRTP between two cores on the loopback, from the caller's first Hello to
// both ends secure, which is how long a call's media waits for its keys, for
// each key agreement. The media crosses a relay in this process, which notes
// when the first Hello passes; both cores are iterated as fast as events come.
// Usage: bench_vantrope_zrtp_call [calls per key agreement, default 30]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

#include "CallBench.h"
#include "MediaRelay.h"
#include "vantrope/Config.h"

using namespace vantrope;
using namespace callfixtures;
using namespace callbench;

namespace {
// When a core first reports a call's media encrypted.
struct SecuredAt : CoreListener {
	explicit SecuredAt(const QElapsedTimer &clock) : clock(clock) {}
	void onCallEncryptionChanged(const std::shared_ptr<Core> &, const std::shared_ptr<Call> &, bool on,
	                             const std::string &) override {
		if (on && !at) at = clock.nsecsElapsed();
	}
	const QElapsedTimer &clock;
	std::optional<qint64> at;
};
} // namespace

int main(int argc, char **argv) {
	QCoreApplication app(argc, argv);
	const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
	QTemporaryDir dir;
	Peer alice, bob;
	if (!alice.start(dir.path(), "alice") || !bob.start(dir.path(), "bob")) return 1;
	// Secrets kept on disk, as the application keeps them.
	alice.core()->setZrtpSecretsFile((dir.path() + "/alice/zidcache").toStdString());
	bob.core()->setZrtpSecretsFile((dir.path() + "/bob/zidcache").toStdString());
	bob.core()->addListener(std::make_shared<AutoAnswer>());
	QElapsedTimer clock;
	clock.start();
	auto aliceSecured = std::make_shared<SecuredAt>(clock), bobSecured = std::make_shared<SecuredAt>(clock);
	alice.core()->addListener(aliceSecured);
	bob.core()->addListener(bobSecured);
	mediarelay::MediaRelay relay;
	if (!relay.start(bob.port)) return 2;
	std::optional<qint64> firstHello;
	relay.onMedia = [&](const QByteArray &datagram, mediarelay::Toward) {
		if (!firstHello && mediarelay::zrtpType(datagram) == "Hello   ") firstHello = clock.nsecsElapsed();
		return true;
	};
	const auto address =
	    Factory::get()->createAddress(QString("sip:bob@127.0.0.1:%1").arg(relay.sipPort()).toStdString());

	for (const char *keyAgreement : {"X255", "EC25", "DH3k"}) {
		for (Peer *peer : {&alice, &bob}) {
			peer->core()->getConfig()->setString("sip", "zrtp_key_agreements", keyAgreement);
			peer->core()->iterate(); // incoming calls take it up
		}
		std::vector<double> times;
		for (int i = 0; i < rounds; ++i) {
			firstHello.reset();
			aliceSecured->at.reset();
			bobSecured->at.reset();
			auto params = alice.core()->createCallParams(nullptr);
			params->setMediaEncryption(MediaEncryption::ZRTP);
			auto call = alice.core()->inviteAddressWithParams(address, params);
			if (!call || !spin(alice, bob, [&] { return aliceSecured->at && bobSecured->at; })) return 3;
			if (!firstHello) return 4;
			times.push_back((std::max(*aliceSecured->at, *bobSecured->at) - *firstHello) / 1e6);
			call->terminate();
			if (!spin(alice, bob,
			          [&] { return call->getState() == Call::State::Released && bob.core()->getCallsNb() == 0; }))
				return 5;
		}
		std::sort(times.begin(), times.end());
		std::printf(
		    "ZRTP %s, first Hello to both ends secure, %zu calls: median %.2f ms, best %.2f ms, worst %.2f ms\n",
		    keyAgreement, times.size(), times[times.size() / 2], times.front(), times.back());
	}
	return 0;
}
