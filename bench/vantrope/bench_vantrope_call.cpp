// Call set-up time between two cores on the loopback (INVITE to confirmed), and
// the CPU one running audio call costs, null devices included. The optional argument is how
// long each call is measured, in seconds (10).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

#include "CallBench.h"

using namespace vantrope;
using namespace callfixtures;
using namespace callbench;

namespace {
double cpuSeconds() {
	rusage usage{};
	getrusage(RUSAGE_SELF, &usage);
	return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void setOnly(Peer &peer, const std::string &codec) {
	for (const auto &payload : peer.core()->getAudioPayloadTypes())
		payload->enable(payload->getMimeType() == codec);
}
} // namespace

int main(int argc, char **argv) {
	QCoreApplication app(argc, argv);
	const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
	QTemporaryDir dir;
	writeToneWav(dir.path() + "/tone.wav");
	Peer alice, bob;
	if (!alice.start(dir.path(), "alice", "[sound]\nnull_capture_wav=" + dir.path() + "/tone.wav\n") ||
	    !bob.start(dir.path(), "bob"))
		return 1;
	const auto setups = setupTimes(alice, bob, Factory::get()->createAddress(bob.uri().toStdString()));
	if (setups.empty()) return 2;
	printSetupTimes("call set-up", setups);

	// CPU of one running call: both ends run in this process, so half the total is one call's end...
	// reported whole, the stricter figure.
	for (const std::string codec : {"PCMU", "opus"}) {
		setOnly(alice, codec);
		auto call = alice.call(bob);
		if (!spin(alice, bob, [&] { return call->getState() == Call::State::StreamsRunning; })) return 4;
		const double cpuBefore = cpuSeconds();
		QElapsedTimer wall;
		wall.start();
		// Driven like the application: iterate every 20 ms.
		while (wall.elapsed() < seconds * 1000) {
			alice.core()->iterate();
			bob.core()->iterate();
			QThread::msleep(20);
		}
		const double used = cpuSeconds() - cpuBefore;
		std::printf(
		    "%s call, both ends in one process, %d s: %.2f %% of a core (%.2f %% per end); packets received %llu\n",
		    codec.c_str(), seconds, 100 * used / (wall.elapsed() / 1000.0), 50 * used / (wall.elapsed() / 1000.0),
		    static_cast<unsigned long long>(call->getAudioStats()->getRtpPacketsReceived()));
		call->terminate();
		spin(alice, bob, [&] { return call->getState() == Call::State::Released; });
	}
	return 0;
}
